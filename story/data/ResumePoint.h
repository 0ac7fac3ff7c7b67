#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kav {

// Where a chapter was left: "node+line+jump index limit". Parts that are no whole number read as 0; parts that
// are missing stay unset, so the reader keeps what it had.
struct ResumePoint {
    std::string node = "start";
    std::optional<int> lineIndex;
    std::optional<int> jumpIndexLimit;
};

ResumePoint parseResumePoint(std::string_view text);
std::string resumePointText(const std::string& node, int lineIndex, int jumpIndexLimit);

// The score key's value: "score_step_choiceGems_goodAnswers_choiceSkill"; a part that is missing or no whole
// number reads as 0.
struct ScoreParts {
    int score = 0;
    int step = 0;
    int choiceGemsNumber = 0;
    int goodAnswers = 0;
    int choiceSkill = 0;
    friend bool operator==(const ScoreParts&, const ScoreParts&) = default;
};

ScoreParts parseScoreParts(std::string_view text);

}  // namespace kav
