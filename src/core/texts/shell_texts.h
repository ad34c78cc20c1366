/*
 * Holds the trilingual texts shared by the main window. Menu captions are keyed by the object name
 * of each entry, and the numbered title table has some rows named by the Title enum. The other
 * text headers read captions from kTitles by these names at compile time, so the row order of
 * kTitles is part of their interface. Each row is a TriText in Italian, English, French order,
 * chosen at run time by pick.
 */
#pragma once
// Texts of the main window, its menu, the message windows and the motion record.
#include <array>
#include <string_view>

#include "texts/texts.h"

namespace quivela::texts {

// Pairs one menu entry, found by its object name, with its caption in each language.
struct MenuCaption {
    std::string_view item; // objectName of the menu entry
    // Captions keep Qt mnemonic marks: a single '&' underlines the letter after it, and '&&' shows
    // one ampersand, as in the last row. Some rows have a mark in one language and none in
    // another.
    TriText caption;
};

// The 34 main-menu captions, in the order they are applied.
inline constexpr std::array<MenuCaption, 34> kMenuCaptions{{
    {"File1", {"&Ambiente", "&File", "&Fichier"}},
    {"PrinterSetup1", {"&Stampante", "&Printer", "&Imprimante"}},
    {"Stampaltreimpost", {"&Dimensioni della stampa", "&Print size", "&Dimensions des impressions"}},
    {"Stampa1", {"&Stampa", "&Print", "&Impression"}},
    {"Lingua1", {"&Lingua", "&Language", "Langue"}},
    {"Francese1", {"&Francese", "&French", "Française"}},
    {"Inglese1", {"&Inglese", "&English", "Anglaise"}},
    {"Italiano1", {"&I&taliana", "&Italian", "&Italienne"}},
    {"Salvadati1", {"&Salva il moto", "&Save the mouvement", "&Sauvegarder le mouvement"}},
    {"Caricadati1", {"&Carica un moto", "&Load a mouvement", "&Charger un mouvement"}},
    {"importData", {"&Importa dati…", "&Import data…", "I&mporter des données…"}},
    {"exportTables", {"Es&porta tabelle…", "&Export tables…", "&Exporter les tableaux…"}},
    {"classExercises", {"Ese&rcizi per la classe…", "&Class exercises…", "E&xercices pour la classe…"}},
    {"Uscita1", {"&Esci", "E&xit", "&Quitter"}},
    {"dati1", {"&Immissione dati", "&Enter data", "&Entrer les données"}},
    {"tabelle", {"Tabelle", "&Tables", "&Tables"}},
    {"Simulazione1", {"&Simulazione", "Simulation", "Simulation"}},
    {"grafici", {"&Grafici", "&Graphs", "&Diagrammes"}},
    {"Configurazione1", {"&Impostazioni delle scale", "&Scales setup", "&Choix des échelles"}},
    {"Spaziotempo1", {"&Spazio - tempo", "&Space - time", "&Espace - temps"}},
    {"Velocittempo2", {"&Velocità - tempo", "&Speed - time", "&Vitesse - temps"}},
    {"Accelerazionetempo2", {"&Accelerazione - tempo", "&Acceleration - time", "&Acceleration - temps"}},
    {"Conclusioni1", {"&Conclusioni", "&Conclusions", "&Conclusions"}},
    {"Guida2", {"Gui&da", "Gui&de", "&Gui&de"}},
    {"Finestre1", {"&Finestre", "&Windows", "F&enêtres"}},
    {"Tile1", {"&Disponi tutte", "&Tile", "Dispose"}},
    {"Cascata1", {"&Cascate", "&Cascade", "&Cascade"}},
    {"Allineaicone1", {"&Allinea le icone", "&Align icons", "&Aligner les icones"}},
    {"Chiudetutto1", {"Chiude tutte", "&All closed", "&Fermer tout"}},
    {"aiuto", {"   ?   ", "   ?   ", "   ?   "}},
    {"Guida1", {"&Aiuto", "&Help", "&Aide"}},
    {"Informazioni1", {"&Informazioni", "&About", "&A propos"}},
    {"email1", {"&e-mail", "&e-mail", "&e-mail"}},
    {"KWHomepage1", {"&K&&W Home page", "&K&&W Home page", "K&&W Accueil"}},
}};

// Window titles and short captions, by table number.
inline constexpr std::array<TriText, 32> kTitles{{
    {"Quivela", "Quivela", "Quivela"},
    {"QUIVELA", "QUIVELA", "QUIVELA"},
    {"Immissione dati", "Data enter", "Entrer des données"},
    {"MEMORIZZAZIONE DATI IN RAM", "SAVE DATA IN RAM", "SAUVEGUARDE DE DONNEES IN RAM"},
    {"RICHIAMO DATI DALLA RAM", "LOAD DATA FROM RAM", "CHARGER DE DONNEES DE LA RAM"},
    {"Tabelle", "Tables", "Tables"},
    {"QUIVELA", "QUIVELA", "QUIVELA"},
    {"Simulazione", "Simulation", "Simulation"},
    {"accelerazione", "acceleration", "accélération"},
    {"velocità iniziale ", "initial speed", " vitesse initiale"},
    {"posizione iniziale", "initial position", "position initiale"},
    {"aiuto", "help", "aide"},
    {"parabola di regressione", "curvilinear regression", "régressione"},
    {"retta di regressione", "linear regression", "régressione"},
    {"aggiustamento manuale", "manual arrangement", "arrangement manuel"},
    {"sposta", "translation", "translation"},
    {"ruota", "rotation", "rotation"},
    {"stampa", "print", "imprimer"},
    {"salva", "save", "souvegarder"},
    {"scambio", "exchange", "échange"},
    {"sovrappone", "superimpose", "superposer"},
    {"Guida", "Guide", "Guide"},
    {"Grafico s-t", "Graph s-t", "Diagramme e-t"},
    {"Grafico v-t", "Graph v-t", "Diagramme v-t"},
    {"Grafico a-t", "Graph a-t", "Diagramme a-t"},
    {"Conclusioni", "Conclusions", "Conclusion"},
    {"Dimensione delle stampe ", "Print size", "Dimensions des impressions"},
    {"Impostazione delle scale", "Set scales", "Configuration des échelles"},
    {"Stampa delle tabelle, dei grafici e delle conclusioni",
     "Print of tables, of graphs and of conclusions",
     "Impression des tables, des diagrammes et des conclusions"},
    {"Visitate il sito :", "Visit the site:", "Visitez le site:"},
    {"Quivela in rete", "Quivela on the web", "Quivela sur le web"},
    {"il laboratorio del moto rettilineo", "the rectilinear motion laboratory",
     "le laboratoire du mouvement rectiligne"},
}};

// Index names for the title table.
enum Title : int {
    // Rows 1 and 6 repeat the upper-case program name and have no name here. Moving any row of
    // kTitles shifts what every name below selects.
    TitleProgram = 0,
    TitleDataEntry = 2,
    TitleStoreRam = 3,
    TitleRecallRam = 4,
    TitleTables = 5,
    // Rows 8, 9 and 10 after this one have no names: simulation_texts.h reads them by number as
    // the acceleration, initial speed and initial position hints.
    TitleSimulation = 7,
    // Rows 11 to 20 are the help hint and the tool-button captions of the graph windows and
    // simulation, in table order.
    TitleHelp = 11,
    TitleParabola = 12,
    TitleLine = 13,
    TitleManual = 14,
    TitleShift = 15,
    TitleRotate = 16,
    TitlePrint = 17,
    TitleSave = 18,
    TitleSwap = 19,
    TitleOverlay = 20,
    // guide_texts.h builds kGuideCaption from this row.
    TitleGuide = 21,
    TitlePositionGraph = 22,
    TitleVelocityGraph = 23,
    TitleAccelerationGraph = 24,
    TitleConclusions = 25,
    // The Italian row ends in a blank, which is shown with it.
    TitlePrintSize = 26,
    TitleScales = 27,
    // Last named row. Rows 29 to 31 (the site invitation, the web caption and the subtitle) have
    // no names. kTitles has 32 rows, so a name of 32 or more would not compile where it is read
    // into a constant such as kPrintPreviewCaption.
    TitlePrintPreview = 28,
};

// The refusal every consumer shows for a motion that is not confirmed.
inline constexpr TriText kInvalidData{"dati non validi o non confermati", "invalid or not confirmed data",
                                      "données non valides ou non confirmées"};
// The same refusal where it stays Italian in every language.
inline constexpr std::string_view kInvalidDataItalian = "dati non validi o non confermati";

// Message windows.
inline constexpr TriText kErrorWord{"errore!", "wrong!", "foute!"};
// Holds the same characters as kInvalidDataItalian but is a separate constant, so editing one
// leaves the other unchanged.
inline constexpr std::string_view kMessageDesignText = "dati non validi o non confermati";
// The Italian error word spelled out with blanks between its letters, the same in every language.
inline constexpr std::string_view kErrorDesignText = "e r r o r e !";

// A print the printer would not start (tables, graphs, rail, preview).
inline constexpr TriText kPrintFailed{"stampa non riuscita", "printing failed", "l'impression a échoué"};

// Title of the help window, after the program title.
inline constexpr TriText kHelpTitle{"Aiuto", "Help", "Aide"};

} // namespace quivela::texts
