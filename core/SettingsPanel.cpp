/*
 * Builds the settings panel as a tree of nodes and hands it to a SettingsManager. The builders
 * create the card first and the popups after it, and on the way they write pointers to the nodes,
 * texts and fields that change later into one SettingsManager::Parts, which the manager receives
 * at the end. The button callbacks hold no manager: they go through SettingsManager::Instance when
 * pressed, so they can be bound before the manager exists. A press dereferences that instance, so
 * it needs a living manager.
 */
#include "core/SettingsPanel.h"

#include <functional>
#include <utility>

#include "core/PopupLayout.h"
#include "core/SettingsManager.h"
#include "core/SortingOrders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Color kDim = Color::rgb(0x000000, 160);
constexpr Color kCard = Color::rgb(0xFBF8F2);
constexpr Color kInk = Color::rgb(0x1F2430);
constexpr Color kAccent = Color::rgb(0x3563E9);
constexpr Color kMuted = Color::rgb(0x8A94A6);
constexpr Color kTrack = Color::rgb(0x2C3E66);
constexpr Color kLabel = Color::rgb(0xFFFFFF);
constexpr Color kFailure = Color::rgb(0xC62828);
constexpr Color kField = Color::rgb(0xFFFFFF);
// Rows are placed by their top edge. The switches start at 430, 570 and 710, so a height of 120
// leaves 20 units between them; a taller row eats into that gap.
constexpr float kRowHeight = 120.0f;

// The settings manager the panel's buttons act on, once it is there.
SettingsManager& settings() { return *SettingsManager::Instance; }

// Returns the text itself, so a caller can set what the parameters do not cover (bold, for
// instance) or keep its address in Parts.
Text& addLabel(Node& parent, const char* name, RectLayout rect, const std::string& text, float size, Color color,
               TextAlign align = TextAlign::Center) {
    Text& label = addText(parent, name, rect, size, color);
    label.text = text;
    label.horizontal = align;
    return label;
}

// The text goes into a child named "Label" that fills the button. Callers that change the text
// later fetch it with child("Label"), so the name has to stay the same here and there.
Node& addButton(Node& parent, const char* name, RectLayout rect, const std::string& text, std::function<void()> onPress,
                Color color = kAccent) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    node.add<Image>(color);
    node.add<Button>(std::move(onPress));
    addLabel(node, "Label", RectLayout::fill(), text, 44, kLabel).bold = true;
    return node;
}

// A row of the card `y` below its top, its label on the left.
Node& addRow(Node& card, const char* name, float y, const std::string& label) {
    Node& row = card.addChild(name);
    // spanX is given the middle of the row, while `y` is its top, hence the added half height: the
    // music row at 430 is centred at 490 and ends at 550.
    row.rect = RectLayout::spanX(0.05f, 0.95f, 0, kRowHeight, y + kRowHeight / 2);
    // The 420 units kept free on the right hold the row's control. The widest one is 400, which
    // leaves 20 between the label and the control.
    addLabel(row, "Label", RectLayout::fill(0, 0, 420, 0), label, 50, kInk, TextAlign::Start);
    return row;
}

// A switch: [0] the track's label, [1] the knob with its own label; the settings manager places them.
Node& addToggle(Node& row, std::function<void()> onPress) {
    Node& toggle = row.addChild("Toggle");
    // The knob and the track's label sit 40 to 44 units either side of the centre: both fit beside each other.
    toggle.rect = RectLayout::at({1, 0.5f}, {200, 96}, {}, {1, 0.5f});
    toggle.add<Image>(kTrack);
    toggle.add<Button>(std::move(onPress));
    // Has to be added before the knob: the children are told apart by index, 0 for this label and
    // 1 for the knob. Both texts start empty.
    addLabel(toggle, "Track", RectLayout::at({0.5f, 0.5f}, {76, 80}), "", 28, kLabel).bold = true;
    Node& knob = toggle.addChild("Knob");
    knob.rect = RectLayout::at({0.5f, 0.5f}, {100, 84});
    // The Button sits on the toggle, not on the knob. The knob covers 100 of the 200 units, so its
    // image is taken out of the tap test to leave those taps to the switch.
    knob.add<Image>(kMuted).raycastTarget = false;
    addLabel(knob, "Label", RectLayout::fill(), "", 32, kLabel).bold = true;
    return toggle;
}

// Gives back two things: the row, so that it can be shown or hidden as a whole, and through
// `buttonLabel` the text on its button, which starts as "CONNECT".
Node& addLinkRow(Node& card, const char* name, float y, const std::string& label, std::function<void()> onPress,
                 Text*& buttonLabel) {
    Node& row = addRow(card, name, y, label);
    Node& button = addButton(row, "Button", RectLayout::at({1, 0.5f}, {400, 110}, {}, {1, 0.5f}), "CONNECT",
                             std::move(onPress));
    buttonLabel = button.child("Label")->get<Text>();
    return row;
}

// Returns the input component rather than its node, because the typed text is read from the
// component. The limit of 500 characters applies to the e-mail address and the message alike.
InputField& addField(Node& card, const char* name, RectLayout rect, const char* placeholder) {
    Node& node = card.addChild(name);
    node.rect = rect;
    node.add<Image>(kField);
    InputField& field = node.add<InputField>();
    field.placeholder = placeholder;
    field.placeholderColor = kMuted;
    field.color = kInk;
    field.fontSize = 44;
    field.characterLimit = 500;
    return field;
}

// Fills the support entries of `parts` and returns the popup, which starts hidden. The card's
// items are placed by their middle: the subject at 240 with height 120 covers 180 to 300, and the
// e-mail field at 400 covers 340 to 460.
Node& buildSupportPopup(Node& panel, SettingsManager::Parts& parts) {
    Node& popup = panel.addChild("SupportPopup");
    popup.rect = RectLayout::fill();
    popup.add<Image>(kDim);
    popup.setActive(false);
    Node& card = popup.addChild("Card");
    card.rect = RectLayout::at({0.5f, 0.5f}, {1280, 1180});
    card.add<Image>(kCard);
    addLabel(card, "Title", RectLayout::spanX(0.05f, 0.95f, 0, 120, 90), "Write to us", 60, kInk).bold = true;
    // The button shows the chosen subject and opens the list of the others. It starts on the first
    // entry, so kSupportSubjects must not be empty.
    Node& subject = addButton(card, "Subject", RectLayout::spanX(0.05f, 0.95f, 0, 120, 240),
                              SettingsManager::kSupportSubjects.front(), [] { settings().toggleSupportSubjects(); }, kTrack);
    parts.supportSubject = subject.child("Label")->get<Text>();
    parts.supportEmail = &addField(card, "Email", RectLayout::spanX(0.05f, 0.95f, 0, 120, 400), "Your e-mail address");
    parts.supportMsg = &addField(card, "Message", RectLayout::spanX(0.05f, 0.95f, 0, 340, 650), "Your message");
    parts.supportFailure = &addLabel(card, "Failure", RectLayout::spanX(0.05f, 0.95f, 0, 100, 880),
                                     "Your message could not be sent. Please try again.", 40, kFailure);
    // The failure text is fixed, so only its node is switched on and off; it starts hidden.
    parts.supportFailure->node().setActive(false);
    addButton(card, "SendButton", RectLayout::at({0.7f, 1}, {420, 140}, {0, -60}, {0.5f, 1}), "Send",
              [] { settings().sendSupportMsg(); });
    addButton(card, "CloseButton", RectLayout::at({0.3f, 1}, {420, 140}, {0, -60}, {0.5f, 1}), "Close",
              [] { settings().closeSupportPop(); }, kMuted);
    // Last, so the open list lies over the fields under it.
    Node& options = card.addChild("SubjectOptions");
    // Height 0 at 300 puts the list's origin on the lower edge of the subject button (240 + 60),
    // and the options hang down from there.
    options.rect = RectLayout::spanX(0.05f, 0.95f, 0, 0, 300);
    options.setActive(false);
    parts.supportSubjectOptions = &options;
    float y = 0;
    for (const std::string& option : SettingsManager::kSupportSubjects) {
        // Each option is 110 high and placed by its middle, so with a step of 112 the middles lie
        // at 55, 167, 279 and so on, 2 units apart at the edges. The callback keeps its own copy
        // of the option's text, independent of the loop variable.
        addButton(options, option.c_str(), RectLayout::spanX(0, 1, 0, 110, y + 55), option,
                  [option] { settings().chooseSupportSubject(option); }, kInk);
        y += 112;
    }
    return popup;
}

void buildCard(Node& card, SettingsManager::Parts& parts) {
    addLabel(card, "Title", RectLayout::spanX(0.05f, 0.95f, 0, 120, 80), "SETTINGS", 64, kInk).bold = true;
    addButton(card, "CloseButton", RectLayout::at({1, 0}, {120, 120}, {-20, 20}, {1, 0}), "X",
              [] { settings().closeSettings(); }, kMuted);

    // The row has no caption of its own: its label starts empty and is handed over as the text for
    // the player's name, in a smaller size than the captions of the other rows.
    Node& nameRow = addRow(card, "NameRow", 180, "");
    parts.playerName = nameRow.child("Label")->get<Text>();
    parts.playerName->fontSize = 44;
    Node& nameButton = addButton(nameRow, "NameButton", RectLayout::at({1, 0.5f}, {300, 110}, {}, {1, 0.5f}),
                                 "Change", [] { settings().onChangeNameButtonClick(); });
    parts.nameButton = nameButton.get<Button>();
    parts.nameButtonLabel = nameButton.child("Label")->get<Text>();
    parts.playerId =
        &addLabel(card, "PlayerId", RectLayout::spanX(0.05f, 0.95f, 0, 80, 350), "", 40, kMuted, TextAlign::Start);

    parts.musicToggle = &addToggle(addRow(card, "MusicRow", 430, "Music"), [] { settings().onMusicButtonClick(); });
    parts.notifToggle = &addToggle(addRow(card, "NotificationsRow", 570, "Notifications"),
                                   [] { settings().onNotifButtonClick(); });
    parts.sfxToggle =
        &addToggle(addRow(card, "SoundEffectsRow", 710, "Sound effects"), [] { settings().onSfxButtonClick(); });

    parts.googleRow = &addLinkRow(card, "GoogleRow", 880, "Google account", [] { settings().onGoogleButtonClick(); },
                                  parts.googleButtonLabel);
    parts.gameCenterRow = &addLinkRow(card, "GameCenterRow", 1020, "Game services",
                                      [] { settings().onGameCenterButtonClick(); }, parts.gameCenterButtonLabel);
    // Starts at 1020 like the game services row, so the two share one place on the card and
    // overlap when both are active.
    parts.restorableIdPanel = &addRow(card, "RestoreRow", 1020, "A previous game");
    addButton(*parts.restorableIdPanel, "RestoreButton", RectLayout::at({1, 0.5f}, {400, 110}, {}, {1, 0.5f}),
              "Restore", [] { settings().restore(); });

    // The last four buttons form two columns, 0.05 to 0.48 and 0.52 to 0.95 of the width. Unlike
    // addRow, these calls pass the middle: 1240 covers 1180 to 1300, and the next line at 1380
    // starts 20 below.
    Node& privacy = addButton(card, "PrivacyButton", RectLayout::spanX(0.05f, 0.48f, 0, kRowHeight, 1240), "PRIVACY",
                              [] { settings().onPrivacyButtonClick(); }, kTrack);
    parts.privacyLabel = privacy.child("Label")->get<Text>();
    addButton(card, "TermsButton", RectLayout::spanX(0.52f, 0.95f, 0, kRowHeight, 1240), "TERMS",
              [] { settings().onTOSButtonClick(); }, kTrack);
    addButton(card, "SupportButton", RectLayout::spanX(0.05f, 0.48f, 0, kRowHeight, 1380), "SUPPORT",
              [] { settings().onSupportButtonClick(); }, kTrack);
    addButton(card, "ResetButton", RectLayout::spanX(0.52f, 0.95f, 0, kRowHeight, 1380), "RESET",
              [] { settings().onResetButtonClick(); }, kFailure);
    // Anchored to the card's bottom edge (1) instead of its top, so the version keeps its distance
    // from that edge on a card that stretches with the screen.
    parts.appVersion = &addLabel(card, "Version", RectLayout::spanX(0.05f, 0.95f, 1, 80, -60), "", 36, kMuted);
}

}  // namespace

Node& buildSettingsPanel(Node& parent, Runtime& runtime, GameManager& game, AccountLinks& links,
                         std::string appVersion) {
    Node& panel = parent.addChild("SettingsPanel");
    panel.rect = RectLayout::fill();
    // Layer 560 puts the panel over the help bubble (550) and under the reward panels (600).
    panel.sortingOrder = SortingOrders::settings;
    panel.add<Image>(kDim);
    SettingsManager::Parts parts;
    Node& card = panel.addChild("Card");
    card.rect = RectLayout::fill(60, 120, 60, 120);
    card.add<Image>(kCard);
    buildCard(card, parts);
    // The popups are added to the panel after the card, so they lie over it. They are children of
    // the panel, not of the card, and so can cover all of it.
    parts.supportPop = &buildSupportPopup(panel, parts);
    parts.resetPop = &buildPopup(panel, {.name = "ResetPopup",
                                         .message = "Reset the game on this device? Everything it keeps of your "
                                                    "game goes, and the game starts over as new.",
                                         .buttons = {{"ResetButton", "Reset", [] { settings().reset(); }, false},
                                                     {"CancelButton", "Cancel", [] { settings().cancelReset(); }}}});
    parts.existingAccountPop =
        &buildPopup(panel, {.name = "ExistingAccountPopup",
                            .message = "This account already belongs to another game. Load that game on this "
                                       "device instead?",
                            .buttons = {{"LoadButton", "Load", [] { settings().loadExistingAccount(); }},
                                        {"CancelButton", "Cancel", [] { settings().cancelExistingAccount(); },
                                         false}}});
    // `parts` has to be complete by now, which is why the manager is added after the card and all
    // three popups.
    panel.add<SettingsManager>(runtime, game, links, std::move(appVersion), parts);
    panel.setActive(false);
    return panel;
}

}  // namespace kav
