// The pages and graphs to hand out, read back with the tools a teacher's
// computer has: poppler's pdfinfo, pdffonts, pdftotext and pdfimages, an XML
// reader for the SVG, a PNG reader for the print colours.
#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace quivela::test {
namespace {

// Also true for an empty `part`, since `find` of an empty string returns 0.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// An integer the JSON result gives under `key` (-1 when it is not there).
int jsonInt(const std::string& json, const std::string& key)
{
    std::smatch match;
    // Only the first match counts, and no space may follow the colon: `{"originX":57}` gives 57,
    // while `"originX": 57` gives -1. A value of -1 in the JSON therefore reads the same as a
    // missing key.
    return std::regex_search(json, match, std::regex("\"" + key + "\":(-?[0-9]+)")) ? std::stoi(match[1]) : -1;
}

// A temporary folder.
class VectorOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // `mkdtemp` replaces the six X characters in place, so after the call `pattern` names the
        // folder it created.
        char pattern[] = "/tmp/quivela-vector-XXXXXX";
        // A failed `ASSERT` in `SetUp` ends the test before `dir_` is set.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    // Removes the whole folder, so every file a test wrote goes with it; the single quotes keep
    // the path one shell word.
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    // `QUIVELA_SOURCE_DIR` comes from the build, so the samples are read where they lie in the
    // source tree.
    static std::string sample(const std::string& name) { return std::string(QUIVELA_SOURCE_DIR) + "/samples/" + name; }

    // What a poppler tool prints about `file`; a failure of the tool fails the test.
    static std::string poppler(const std::string& tool, const std::string& file)
    {
        // The tool string is pasted before the file, so it may carry its own options, as
        // "pdfimages -list" does. For `pdftotext`, the trailing "-" sends the text to standard
        // output, not to a .txt file beside the PDF.
        const BinaryRun run = runCommand(tool + " '" + file + "'" + (tool == "pdftotext" ? " -" : ""));
        // `EXPECT`, not `ASSERT`: the caller still gets whatever output there was and goes on
        // checking.
        EXPECT_EQ(run.status, 0) << tool << ": " << run.err;
        return run.out;
    }

    // The images a PDF holds: pdfimages lists one a line under its two header lines.
    static int imageCount(const std::string& file)
    {
        std::istringstream lines(poppler("pdfimages -list", file));
        // Starting at -2 cancels the two header lines: header plus two images is four lines,
        // giving 2. When the tool prints nothing, the result is -2, which still fails a comparison
        // with 0.
        int count = -2;
        for (std::string line; std::getline(lines, line);) {
            ++count;
        }
        return count;
    }

    std::string dir_;
};

TEST_F(VectorOutputTest, ReportPdfIsOneA4PageOfTextAndPaths)
{
    const std::string pdf = path("page.pdf");
    // The title holds a space and a comma, so it is quoted for the shell.
    const BinaryRun run = runQuivela("--lang en report " + sample("accelerated.qvl") + " -o " + pdf +
                                     " --title 'Anna Rossi, 3A'");
    ASSERT_EQ(run.status, 0) << run.err;
    // The whole standard output is compared exactly, so any change in its wording, numbers or line
    // breaks fails here.
    EXPECT_EQ(run.out, pdf + ": the print page of a 523 x 367 preview, on one A4 sheet at 67 % of its pixels at "
                             "96 dpi, black on white\ntables: 12, 11, 10 rows\nThe motion is uniformely accelerated\n");

    const std::string info = poppler("pdfinfo", pdf);
    // `pdfinfo` pads each label to a fixed column, so the spaces are part of what must match.
    EXPECT_TRUE(contains(info, "Pages:           1\n")) << info;
    EXPECT_TRUE(contains(info, "pts (A4)")) << info;
    EXPECT_TRUE(contains(info, "Title:           Anna Rossi, 3A\n")) << info;

    // Under the two header lines, every font is embedded ("emb" is the fourth column from the right).
    std::istringstream fonts(poppler("pdffonts", pdf));
    std::vector<std::string> rows;
    for (std::string line; std::getline(fonts, line);) {
        rows.push_back(line);
    }
    ASSERT_GT(rows.size(), 2U) << "no font";
    for (std::size_t row = 2; row < rows.size(); ++row) {
        // Each font row must end in "yes", then two yes/no columns, then two numbers. That places
        // the "yes" in the embedded column.
        EXPECT_TRUE(std::regex_search(rows[row], std::regex(" yes +(yes|no) +(yes|no) +[0-9]+ +[0-9]+$"))) << rows[row];
    }

    // The texts are text: the title first, the tables' first value, the conclusions' first line.
    const std::string text = poppler("pdftotext", pdf);
    // `rfind` from position 0 only looks at the start, so this checks that the text begins with
    // the title.
    EXPECT_EQ(text.rfind("Anna Rossi, 3A\n", 0), 0U) << text;
    // The "±" is matched as the UTF-8 bytes of this source file.
    EXPECT_TRUE(contains(text, "5.00 ± 0.5")) << text;
    EXPECT_TRUE(contains(text, "The motion is uniformely accelerated")) << text;
    // No images means the page was drawn as text and paths only.
    EXPECT_EQ(imageCount(pdf), 0);
}

TEST_F(VectorOutputTest, LetterPaperAndThePdfOfA99RowMotionStaysSmall)
{
    // Writes a new motion file into the temporary folder for the report to read.
    const BinaryRun law = runQuivela("timelaw --s0 2 --v0 3 --a 0.5 --positions 99 -o " + path("law.qvl"));
    ASSERT_EQ(law.status, 0) << law.err;
    const BinaryRun run =
        runQuivela("--json report " + path("law.qvl") + " -o " + path("page.pdf") + " --paper letter");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, R"j("format":"pdf","colours":"print",)j")) << run.out;
    // With no `--title`, the JSON title is the empty string.
    EXPECT_TRUE(contains(run.out, R"j("paper":"letter","title":"",)j")) << run.out;
    EXPECT_TRUE(contains(poppler("pdfinfo", path("page.pdf")), "pts (letter)"));
    EXPECT_EQ(imageCount(path("page.pdf")), 0);
    // Measured at 18 KB; a picture of the page at print resolution would be hundreds.
    EXPECT_LT(readWholeFile(path("page.pdf")).size(), 64U * 1024U);
}

TEST_F(VectorOutputTest, SvgGraphIsXmlWithTheAxesAtTheLayoutsCoordinates)
{
    const std::string svg = path("s.svg");
    const BinaryRun run = runQuivela("--json graph s-t " + sample("accelerated.qvl") + " -o " + svg + " --fit parabola");
    ASSERT_EQ(run.status, 0) << run.err;
    // The layout numbers come from the same run that wrote the SVG. The time axis lies
    // `axisOffset` below the top margin and runs `axisLength` to the right of `originX`.
    const int originX = jsonInt(run.out, "originX");
    const int top = jsonInt(run.out, "topMargin");
    const int timeAxisY = top + jsonInt(run.out, "axisOffset");
    const int timeAxisEnd = originX + jsonInt(run.out, "axisLength");
    // Guards against a missing key, which `jsonInt` would give as -1.
    ASSERT_GT(originX, 0) << run.out;

    const std::string bytes = readWholeFile(svg);
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    std::vector<std::string> lines;
    std::vector<std::string> texts;
    QString viewBox;
    while (!xml.atEnd()) {
        // Only start tags matter; text, end tags and the rest are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("svg")) {
            viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
        } else if (xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("line")) {
            // `simplified` collapses runs of whitespace, so the points compare as the
            // single-spaced "x,y x,y" built below.
            lines.push_back(xml.attributes().value(QLatin1String("points")).toString().simplified().toStdString());
        } else if (xml.name() == QLatin1String("text")) {
            // `IncludeChildElements` gathers the text of nested elements too, so a label split
            // over children still reads as one string.
            texts.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified().toStdString());
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(viewBox.toStdString(), "0 0 542 354");
    const auto hasLine = [&lines](const std::string& points) {
        return std::find(lines.begin(), lines.end(), points) != lines.end();
    };
    // Example: `originX` 40, top 20 and `axisOffset` 300 require a polyline with points "40,20
    // 40,320". The coordinates must be the exact integers.
    EXPECT_TRUE(hasLine(std::to_string(originX) + "," + std::to_string(top) + " " + std::to_string(originX) + "," +
                        std::to_string(timeAxisY)))
        << "no vertical axis among " << lines.size() << " lines";
    EXPECT_TRUE(hasLine(std::to_string(originX) + "," + std::to_string(timeAxisY) + " " + std::to_string(timeAxisEnd) +
                        "," + std::to_string(timeAxisY)))
        << "no time axis";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "t(s)"), texts.end());
    // A plain byte search over the file, independent of the XML parse.
    EXPECT_FALSE(contains(bytes, "<image")) << "a vector graph holds no picture";
}

TEST_F(VectorOutputTest, PdfGraphIsOnePageOfTheWindowsSizeAt96Dpi)
{
    const std::string pdf = path("v.pdf");
    const BinaryRun run = runQuivela("graph v-t " + sample("accelerated.qvl") + " -o " + pdf + " --size 384x288");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, pdf + ": v-t graph, 384 x 288, black on white\n");
    // 384 x 288 pixels at 96 dpi: 4 x 3 inches.
    EXPECT_TRUE(contains(poppler("pdfinfo", pdf), "Page size:       288 x 216 pts\n"));
    EXPECT_TRUE(contains(poppler("pdftotext", pdf), "v(cm/s)"));
    EXPECT_EQ(imageCount(pdf), 0);
}

// The PNG pictures in the screen's colours and, with --print-colours, in the printer's.
TEST_F(VectorOutputTest, PrintColoursGiveBlackAxesOnWhite)
{
    // `ground` is the pixel expected at (2, 2). `axis` is the colour of the axis, or of any mark
    // on a report page.
    struct Case {
        std::string options;
        QRgb ground;
        QRgb axis;
    };
    // Without options, the graph is white axes on black. `--print-colours` swaps the two colours.
    for (const Case& c : {Case{"", qRgb(0, 0, 0), qRgb(255, 255, 255)},
                          Case{" --print-colours", qRgb(255, 255, 255), qRgb(0, 0, 0)}}) {
        const BinaryRun run =
            runQuivela("--json graph a-t " + sample("accelerated.qvl") + " -o " + path("a.png") + c.options);
        ASSERT_EQ(run.status, 0) << run.err;
        // `QImage` loads the file on construction and is null when it cannot.
        const QImage image(QString::fromStdString(path("a.png")));
        ASSERT_FALSE(image.isNull());
        const int originX = jsonInt(run.out, "originX");
        const int top = jsonInt(run.out, "topMargin");
        // `pixel` returns ARGB, and `qRgb` sets alpha to 255, so only a fully opaque pixel of that
        // colour matches.
        EXPECT_EQ(image.pixel(2, 2), c.ground) << c.options;
        // Along the vertical axis, below its arrowhead.
        EXPECT_EQ(image.pixel(originX, top + 20), c.axis) << c.options;
    }

    // The same two cases, used for a report page. Here `axis` stands for the colour of any text or
    // line.
    for (const Case& c : {Case{"", qRgb(0, 0, 0), qRgb(255, 255, 255)},
                          Case{" --print-colours", qRgb(255, 255, 255), qRgb(0, 0, 0)}}) {
        const BinaryRun run = runQuivela("--json report " + sample("uniform.qvl") + " -o " + path("p.png") + c.options);
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage page(QString::fromStdString(path("p.png")));
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.pixel(2, 2), c.ground) << c.options;
        // Somewhere on the page the texts and lines are in the other colour.
        bool marked = false;
        // Both loops stop at the first pixel of the mark colour.
        for (int y = 0; y < page.height() && !marked; ++y) {
            for (int x = 0; x < page.width() && !marked; ++x) {
                marked = page.pixel(x, y) == c.axis;
            }
        }
        EXPECT_TRUE(marked) << c.options;
    }
}

TEST_F(VectorOutputTest, OptionsThatDoNotFitAreRefused)
{
    struct Bad {
        std::string args;
        const char* message;
    };
    const std::string file = sample("uniform.qvl");
    const Bad cases[] = {
        {"report " + file + " -o " + path("x.png") + " --paper a4", "--paper is for a PDF page (-o OUT.pdf)"},
        {"report " + file + " -o " + path("x.png") + " --title Anna", "--title is for a PDF page (-o OUT.pdf)"},
        {"report " + file + " -o " + path("x.pdf") + " --paper a3", "--paper"},
        {"report " + file + " -o " + path("x.svg"), "-o names a .png or a .pdf file"},
        {"graph s-t " + file + " -o " + path("x.jpg"), "-o names a .png, a .svg or a .pdf file (got '"},
        {"graph s-t " + file + " -o - --format eps", "--format"},
    };
    for (const Bad& bad : cases) {
        const BinaryRun run = runQuivela(bad.args);
        // Status 2 sets a refused option apart from success (0). Each case runs on its own, so one
        // refusal does not hide another.
        EXPECT_EQ(run.status, 2) << bad.args;
        // Only a part of each message must appear on standard error. For the .jpg case, the text
        // stops at "(got '" so the path that follows is not matched.
        EXPECT_TRUE(contains(run.err, bad.message)) << bad.args << ": " << run.err;
    }
}

} // namespace
} // namespace quivela::test
