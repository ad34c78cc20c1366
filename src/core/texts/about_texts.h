/*
 * Holds the about window's text and the product's contact strings as compile-time constants. Each
 * of the six about columns is built by detail::aboutColumn from its written lines. That function
 * pads the column to kAboutLines lines. It also throws during constant evaluation, so too many
 * lines or an overlong line stops the build. Line lengths are counted in UTF-8 characters by
 * detail::utf8Characters, not in bytes. aboutLine reads kAboutText by language, then by line, and
 * the remaining constants are TriText triples, three of them taken from kTitles.
 */
#pragma once
// Texts of the about window and the maker's addresses.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "texts/shell_texts.h"
#include "texts/texts.h"

namespace quivela::texts {

// The about text: 83 lines in six columns (Italian, English, French, Spanish,
// an empty column, German) of at most 65 characters each. Only the first
// three columns follow the language index; the others wait for the menu to
// offer their language. Lines not written here are empty.
inline constexpr int kAboutLines = 83;
// The number of columns of kAboutText: one for each index 0..5, including the empty fourth index.
inline constexpr int kAboutColumns = 6;
// Counted in characters, not bytes, so accented lines such as the French ones may take more than
// 65 bytes.
inline constexpr std::size_t kAboutLineCapacity = 65;
using AboutColumn = std::array<std::string_view, kAboutLines>;

namespace detail {

// Counts code points by counting every byte that is not a UTF-8 continuation byte (bit pattern
// 10xxxxxx). For example, "più" is four bytes (p, i and the two bytes of ù) but counts as three
// characters, because the second byte of ù is a continuation byte.
constexpr std::size_t utf8Characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        // Masking with 0xC0 keeps the top two bits; only continuation bytes give 0x80 and are
        // skipped.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

// A column from its written lines; too many lines, or a line over capacity,
// stops the build (a throw is not a constant expression).
constexpr AboutColumn aboutColumn(std::initializer_list<std::string_view> written)
{
    // Checked before the loop so that column[line++] can never index past the 83 entries of the
    // array.
    if (written.size() > kAboutLines) {
        throw "too many about lines";
    }
    // Every entry is assigned below: first the written lines, then the empty padding. So the
    // result does not depend on how std::array default-initializes its elements.
    AboutColumn column;
    std::size_t line = 0;
    for (const std::string_view text : written) {
        // The limit applies to each written line separately; an empty line counts zero characters
        // and always passes.
        if (utf8Characters(text) > kAboutLineCapacity) {
            throw "an about line is longer than its capacity";
        }
        column[line++] = text;
    }
    for (; line < column.size(); ++line) {
        column[line] = std::string_view("");
    }
    return column;
}

} // namespace detail

// Indexed as kAboutText[language][line]. Because the initializer runs at compile time, adding a
// line over 65 characters or a 84th line to any column fails the build rather than the program.
// Column order matters: aboutLine only reaches the first three, and moving a column changes which
// language a language index shows.
inline constexpr std::array<AboutColumn, kAboutColumns> kAboutText{
    detail::aboutColumn({
        "QUIVELA - il laboratorio del moto rettilineo",
        "",
        "Quivela aiuta a studiare il moto di un corpo lungo",
        "una retta, come in una lezione di laboratorio di",
        "fisica.",
        "",
        "Inserite le posizioni e i tempi misurati con i loro",
        "errori, oppure date una legge oraria, oppure",
        "caricate un moto salvato. Dal moto confermato",
        "Quivela ricava velocità e accelerazioni con i loro",
        "errori, calcola le curve dei minimi quadrati e",
        "mostra:",
        "- le tabelle di posizione, velocità e accelerazione;",
        "- i grafici con i rettangoli d'errore, la parabola o",
        "  la retta di regressione e una retta da spostare e",
        "  ruotare a mano;",
        "- le conclusioni: moto uniforme, uniformemente",
        "  accelerato o vario, con le sue leggi.",
        "Tabelle e grafici si possono stampare.",
        "",
        "Quivela parla italiano, inglese e francese: la",
        "lingua segue quella del sistema e si cambia dal menu",
        "Ambiente.",
        "",
        "CERCHIAMO TRADUTTORI",
        "Vorreste Quivela nella vostra lingua? Questo testo",
        "ha già posto per lo spagnolo e il tedesco, e ogni",
        "finestra legge i suoi testi da brevi tabelle, facili",
        "da tradurre. Scriveteci (menu ?, e-mail):",
        "aggiungeremo volentieri il vostro lavoro e il vostro",
        "nome tra gli autori.",
        "",
        "Anche suggerimenti, errori trovati e lezioni da",
        "condividere sono benvenuti.",
        "",
        "Grazie agli insegnanti e agli studenti che lo hanno",
        "provato in classe.",
    }),
    detail::aboutColumn({
        "QUIVELA - the rectilinear motion laboratory",
        "",
        "Quivela helps to study the motion of a body along a",
        "straight line, as in a physics laboratory lesson.",
        "",
        "Enter the measured positions and times with their",
        "errors, or give a time law, or load a motion saved",
        "earlier. From the confirmed motion Quivela derives",
        "the velocities and accelerations with their errors,",
        "fits least-squares curves and shows:",
        "- the tables of position, velocity and acceleration;",
        "- the graphs with error boxes, the regression",
        "  parabola or line, and a line that you move and",
        "  turn by hand;",
        "- the conclusions: uniform, uniformly accelerated or",
        "  varied motion, with its laws.",
        "Tables and graphs can be printed.",
        "",
        "Quivela speaks Italian, English and French: the",
        "language follows the system's and can be changed",
        "from the File menu.",
        "",
        "TRANSLATORS WANTED",
        "Would you like Quivela in your own language? This",
        "text already has room for Spanish and German, and",
        "every window reads its texts from short tables that",
        "are easy to translate. Write to us (menu ?, e-mail):",
        "we will gladly add your work and your name among the",
        "authors.",
        "",
        "Suggestions, mistakes you found and lessons to share",
        "are welcome too.",
        "",
        "Thanks to the teachers and students who tried it in",
        "class.",
    }),
    detail::aboutColumn({
        "QUIVELA - le laboratoire du mouvement rectiligne",
        "",
        "Quivela aide à étudier le mouvement d'un corps le",
        "long d'une droite, comme dans une séance de travaux",
        "pratiques de physique.",
        "",
        "Entrez les positions et les temps mesurés avec leurs",
        "erreurs, ou donnez une équation horaire, ou chargez",
        "un mouvement sauvegardé. Du mouvement confirmé",
        "Quivela tire les vitesses et les accélérations avec",
        "leurs erreurs, calcule les courbes des moindres",
        "carrés et montre :",
        "- les tables de la position, de la vitesse et de",
        "  l'accélération ;",
        "- les diagrammes avec les rectangles d'erreur, la",
        "  parabole ou la droite de régression et une droite",
        "  à déplacer et tourner à la main ;",
        "- les conclusions : mouvement uniforme, uniformément",
        "  accéléré ou varié, avec ses lois.",
        "Tables et diagrammes peuvent s'imprimer.",
        "",
        "Quivela parle italien, anglais et français : la",
        "langue suit celle du système et se change dans le",
        "menu Fichier.",
        "",
        "NOUS CHERCHONS DES TRADUCTEURS",
        "Vous voudriez Quivela dans votre langue ? Ce texte a",
        "déjà de la place pour l'espagnol et l'allemand, et",
        "chaque fenêtre lit ses textes dans de courtes",
        "tables, faciles à traduire. Écrivez-nous (menu ?,",
        "e-mail) : nous ajouterons volontiers votre travail",
        "et votre nom parmi les auteurs.",
        "",
        "Suggestions, erreurs trouvées et séances à partager",
        "sont aussi les bienvenues.",
        "",
        "Merci aux enseignants et aux élèves qui l'ont essayé",
        "en classe.",
    }),
    detail::aboutColumn({
        "QUIVELA - el laboratorio del movimiento rectilíneo",
        "",
        "Quivela ayuda a estudiar el movimiento de un cuerpo",
        "a lo largo de una recta: tablas, gráficas con barras",
        "de error, rectas y parábolas de regresión, y las",
        "conclusiones.",
        "",
        "SE BUSCAN TRADUCTORES",
        "¿Le gustaría tener Quivela en español? Escríbanos",
        "(menú ?, e-mail): añadiremos con gusto su trabajo y",
        "su nombre.",
    }),
    detail::aboutColumn({}),
    detail::aboutColumn({
        "QUIVELA - das Labor der geradlinigen Bewegung",
        "",
        "Quivela hilft, die Bewegung eines Körpers entlang",
        "einer Geraden zu untersuchen: Tabellen, Diagramme",
        "mit Fehlerbalken, Regressionsgeraden und -parabeln",
        "und die Schlussfolgerungen.",
        "",
        "ÜBERSETZER GESUCHT",
        "Möchten Sie Quivela auf Deutsch? Schreiben Sie uns",
        "(Menü ?, E-Mail): wir nehmen Ihre Arbeit und Ihren",
        "Namen gerne auf.",
    }),
};

// Line `line` (0..82) of the about text in `language` (0..2); RangeError outside.
std::string_view aboutLine(int line, int language);

// The authors' line under the product name.
inline constexpr TriText kAuthors{"a cura degli autori di Quivela", "by the Quivela authors",
                                  "par les auteurs de Quivela"};

// Entries 29, 30 and 31 of kTitles from shell_texts.h; changing or reordering those entries
// changes these three texts.
inline constexpr TriText kVisitSite = kTitles[29];
inline constexpr TriText kSiteName = kTitles[30];
inline constexpr TriText kSiteSubtitle = kTitles[31];

// The maker's addresses: placeholders on a reserved domain until the project has its own.
inline constexpr std::string_view kContactMail = "quivela@quivela.example";
// Used together with kContactMail as the placeholder addresses the comment above describes.
inline constexpr std::string_view kHomePage = "https://quivela.example/";

// Shown with the address when the desktop has nothing to open it with.
inline constexpr TriText kOpenFailed{"Impossibile aprire l'indirizzo", "The address could not be opened",
                                     "Impossible d'ouvrir l'adresse"};

} // namespace quivela::texts
