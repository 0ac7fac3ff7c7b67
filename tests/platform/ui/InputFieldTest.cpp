/*
 * Edits text fields through the scene's event system: a tap gives a field the focus, and typed
 * text and backspaces then go to that field. The field() helper hooks onSelect and onEndEdit to
 * `log`, so the tests see when an edit begins and ends and with which text. They also cover the
 * character limit, multi-byte characters, and fields that are hidden or destroyed in the middle of
 * an edit.
 */
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"

namespace kav {
namespace {

using test::Lines;

class InputFieldEdit : public test::UiFixture {
protected:
    // A field at (100, y) .. (900, y + 120) that writes its events to `log` under `label`.
    InputField& field(const char* label, float y) {
        Node& node = box(scene.root(), label, {100, y, 800, 120});
        auto& input = node.add<InputField>();
        input.onSelect = [this, label] { log.push_back(std::string(label) + " select"); };
        input.onEndEdit = [this, label](const std::string& text) {
            log.push_back(std::string(label) + " end " + text);
        };
        return input;
    }

    static constexpr Vec2 onName{500, 160};
    static constexpr Vec2 onCity{500, 460};
    static constexpr Vec2 nowhere{500, 1500};
};

TEST_F(InputFieldEdit, TapFocusesTypingAppendsAndTappingElsewhereEnds) {
    InputField& name = field("name", 100);
    EventSystem& events = scene.events();
    // No field has the focus yet, so the text is dropped and not kept for later.
    events.typeText("ignored");
    EXPECT_EQ(name.text, "");

    events.tap(onName);
    EXPECT_TRUE(name.focused());
    EXPECT_EQ(events.focused(), &name);
    events.typeText("Ren");
    events.typeText("é");
    events.tap(onName);  // a second tap on the field keeps the edit going
    events.typeText("e");
    EXPECT_EQ(name.text, "Renée");

    events.tap(nowhere);
    EXPECT_FALSE(name.focused());
    EXPECT_EQ(events.focused(), nullptr);
    events.typeText("x");
    EXPECT_EQ(name.text, "Renée");
    // One select for two taps: tapping the focused field neither ends the edit nor begins another.
    EXPECT_EQ(log, (Lines{"name select", "name end Renée"}));
}

TEST_F(InputFieldEdit, TappingAnotherFieldMovesTheFocus) {
    InputField& name = field("name", 100);
    InputField& city = field("city", 400);
    scene.events().tap(onName);
    scene.events().typeText("Ann");
    scene.events().tap(onCity);
    scene.events().typeText("Oslo");
    EXPECT_EQ(name.text, "Ann");
    EXPECT_EQ(city.text, "Oslo");
    // The old field ends its edit before the new one is selected.
    EXPECT_EQ(log, (Lines{"name select", "name end Ann", "city select"}));
}

TEST_F(InputFieldEdit, CharacterLimitCountsCodePoints) {
    struct Case {
        std::size_t limit;
        std::vector<std::string> typed;
        std::string expected;
    };
    // A chunk that doesn't fit is cut, not refused: after "ab" there is room for one more, so "cd"
    // gives only "c". The second case keeps 3 characters that take 2 + 3 + 4 = 9 bytes in UTF-8. A
    // limit of 0 means no limit.
    const Case cases[] = {
        {3, {"ab", "cd"}, "abc"},
        {3, {"é€😀x"}, "é€😀"},
        {2, {"日", "本語"}, "日本"},
        {0, {"日本語"}, "日本語"},
    };
    InputField& input = field("name", 100);
    scene.events().tap(onName);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The field stays focused through all the cases, so only its text has to be reset.
        input.setText("");
        input.characterLimit = c.limit;
        for (const auto& chunk : c.typed) scene.events().typeText(chunk);
        EXPECT_EQ(input.text, c.expected);
    }
}

TEST_F(InputFieldEdit, BackspaceRemovesWholeCharacters) {
    InputField& input = field("name", 100);
    scene.events().tap(onName);
    scene.events().typeText("aé€😀");
    // The characters take 1, 2, 3 and 4 bytes, and each backspace removes one of them whole. The
    // fifth finds the field empty and changes nothing.
    const Lines after{"aé€", "aé", "a", "", ""};
    for (const auto& expected : after) {
        scene.events().backspace();
        EXPECT_EQ(input.text, expected);
    }
}

TEST_F(InputFieldEdit, DestroyingTheFocusedFieldDropsTheFocus) {
    InputField& name = field("name", 100);
    scene.events().tap(onName);
    name.node().destroy();
    frame();
    EXPECT_EQ(scene.events().focused(), nullptr);
    // With no focused field, typing, deleting, tapping elsewhere and submitting must all do
    // nothing, and must not reach the destroyed field.
    scene.events().typeText("x");
    scene.events().backspace();
    scene.events().tap(nowhere);
    scene.events().submit();

    InputField& city = field("city", 400);
    scene.events().tap(onCity);
    EXPECT_EQ(scene.events().focused(), &city);
    // There is no "name end": destroying a field drops its edit without calling onEndEdit, unlike
    // hiding it in the next test.
    EXPECT_EQ(log, (Lines{"name select", "city select"}));
}

TEST_F(InputFieldEdit, HidingTheFocusedFieldEndsTheEdit) {
    InputField& name = field("name", 100);
    scene.events().tap(onName);
    scene.events().typeText("Al");
    name.node().setActive(false);
    // No frame runs after the hiding, so the edit must be over without waiting for one.
    scene.events().typeText("x");
    scene.events().backspace();
    EXPECT_EQ(name.text, "Al");
    EXPECT_EQ(scene.events().focused(), nullptr);
    EXPECT_EQ(log, (Lines{"name select", "name end Al"}));
}

}  // namespace
}  // namespace kav
