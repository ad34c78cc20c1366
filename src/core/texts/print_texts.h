#pragma once
// Texts of the print preview and of the print-size dialog. Apart from the two
// window captions (in the title table) they are the same in every language.
#include <array>
#include <string_view>

#include "texts/shell_texts.h"

namespace quivela::texts {

inline constexpr TriText kPrintPreviewCaption = kTitles[TitlePrintPreview];
inline constexpr TriText kPrintSizeCaption = kTitles[TitlePrintSize];

// The page.
inline constexpr std::string_view kPageTitle = "QUIVELA";
inline constexpr std::string_view kPagePositionHeader = "SPAZIO ";
inline constexpr std::string_view kPageVelocityHeader = "VELOCITA' ";
inline constexpr std::string_view kPageAccelerationHeader = "ACCELERAZIONE ";
inline constexpr std::string_view kPageTimeHeader = "TEMPO (s)";

// The preview window.
inline constexpr std::string_view kPreviewNote = "Anteprima di stampa";
inline constexpr std::string_view kBlackAndWhiteNote = "Impostare la stampante in bianco e nero";
inline constexpr std::string_view kFasterPrintNote = "per ridurre i tempi di stampa";
inline constexpr std::string_view kPrintPageHint = "stampa grafico";
inline constexpr std::string_view kPreviewHelpHint = "aiuto";

// The print-size dialog: entry k - 1 is print size k; three entries end in a blank.
inline constexpr std::array<std::string_view, 16> kPrintSizeEntries{
    "3", "4", "5 ", "6", "7", "8", "9", "10 ", "11", "12", "13", "14", "15 ", "16", "17", "18"};
inline constexpr std::string_view kPrintSizeOkCaption = "  ";
inline constexpr std::string_view kPrintSizeOkHint = "conferma";
inline constexpr std::string_view kPrintSizeCancelCaption = "Annulla";
inline constexpr std::string_view kPrintSizeCancelHint = "annulla";

} // namespace quivela::texts
