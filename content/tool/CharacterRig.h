#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/tool/ChapterUsage.h"
#include "platform/data/Picture.h"

namespace kav {

struct CharacterPage {
    std::string fileName;  // "male.png", "male_2.png", ...; the atlas names the page by it
    Picture picture;
};

// The "ch/" folder of a chapter: one atlas over the pages of every kind, and a skeleton per kind.
struct CharacterFiles {
    std::string atlasText;
    std::vector<CharacterPage> pages;
    std::map<std::string, std::string> skeletons;  // kind -> skeleton JSON text
};

// A simple figure per kind (bones root, body, head and the two arms; slots for the arms, body, head, hair and
// face) with a skin for every skin name the kind's lines use (outfit, hair and skin colours drawn from the
// name) and an animation for every expression (head and arm poses and a face of its own, drawn from the name).
CharacterFiles buildCharacters(const std::map<std::string, CharacterKindUsage>& kinds);

}  // namespace kav
