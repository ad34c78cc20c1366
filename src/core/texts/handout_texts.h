#pragma once
// Texts of taking the page and the graphs out of the program to hand out: the
// print preview's PDF, a graph window's export and its copy to the clipboard.
#include "texts/texts.h"

namespace quivela::texts {

// The print preview.
inline constexpr TriText kExportPdfCommand{"Esporta PDF…", "Export PDF…", "Exporter en PDF…"};
inline constexpr TriText kExportPdfHint{"la pagina in un file PDF, nera su bianco, da stampare o distribuire",
                                        "the page as a PDF file, black on white, to print or hand out",
                                        "la page dans un fichier PDF, noire sur blanc, à imprimer ou distribuer"};
inline constexpr TriText kExportPdfTitle{"Esporta la pagina in PDF", "Export the page as PDF",
                                         "Exporter la page en PDF"};

// A graph window.
inline constexpr TriText kExportGraphCommand{"Esporta…", "Export…", "Exporter…"};
inline constexpr TriText kExportGraphHint{"il grafico in un file PNG, SVG o PDF, nero su bianco",
                                          "the graph as a PNG, SVG or PDF file, black on white",
                                          "le graphique dans un fichier PNG, SVG ou PDF, noir sur blanc"};
inline constexpr TriText kExportGraphTitle{"Esporta il grafico", "Export the graph", "Exporter le graphique"};
inline constexpr TriText kCopyGraphCommand{"Copia il grafico", "Copy the graph", "Copier le graphique"};

// The file dialogs' filters.
inline constexpr TriText kPngFilter{"Immagine PNG (*.png)", "PNG picture (*.png)", "Image PNG (*.png)"};
inline constexpr TriText kSvgFilter{"Disegno SVG (*.svg)", "SVG drawing (*.svg)", "Dessin SVG (*.svg)"};
inline constexpr TriText kPdfFilter{"Documento PDF (*.pdf)", "PDF document (*.pdf)", "Document PDF (*.pdf)"};

// The second line when a picture could not be made at all (the first names the file).
inline constexpr TriText kPictureNotMade{"il disegno non si può creare", "the picture cannot be made",
                                         "le dessin ne peut pas être créé"};

} // namespace quivela::texts
