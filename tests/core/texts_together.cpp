// Every area's texts in one translation unit: two areas that gave different
// texts the same name would otherwise link into one and show the other's
// text wherever the linker happened to keep it. This file stops compiling
// instead.
#include "texts/about_texts.h"
#include "texts/analysis_texts.h"
#include "texts/command_line_texts.h"
#include "texts/conclusion_texts.h"
#include "texts/entry_texts.h"
#include "texts/exchange_texts.h"
#include "texts/exercise_texts.h"
#include "texts/explanation_texts.h"
#include "texts/graph_texts.h"
#include "texts/guide_texts.h"
#include "texts/handout_texts.h"
#include "texts/locale_language.h"
#include "texts/print_texts.h"
#include "texts/shell_texts.h"
#include "texts/simulation_texts.h"
#include "texts/tables_texts.h"
#include "texts/texts.h"
