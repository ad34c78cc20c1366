#pragma once
// The conclusions' questions and a motion file's verdict as the headless
// commands print them in JSON.
#include <vector>

#include "cli/json_writer.h"
#include "conclusions/conclusions.h"
#include "exercises/grading.h"

namespace quivela::cli {

// The array of the questions asked, each with its points and its answer.
void writeQuestionsJson(JsonWriter& json, const std::vector<conclusions::AskedQuestion>& questions);

// The value of a "verdict" key: the kind (null when the motion could not be
// classified), the law's values and their texts, the rows outside the bands
// and the questions.
void writeVerdictJson(JsonWriter& json, const exercises::Verdict& verdict);

} // namespace quivela::cli
