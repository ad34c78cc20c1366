#include "cli/cli.h"

#include <functional>
#include <map>

#include "cli/commands.h"
#include "errors.h"

namespace quivela::cli {

namespace {

const char* const kUsage =
    "usage: quivela [--lang it|en|fr] [--json] COMMAND ...\n"
    "  confirm ENTRY.json [-o OUT.qvl]\n"
    "  timelaw --s0 X --v0 X --a X [--positions N] [--units si|cgs] [-o OUT.qvl]\n"
    "  simulate --v N --a N --s0 N [--screen-width PX] [--client-width PX] [--client-height PX] [-o OUT.qvl]\n"
    "  show FILE.qvl\n"
    "  tables FILE.qvl\n"
    "  conclude FILE.qvl|ENTRY.json [--accept yes|no]\n"
    "  graph s-t|v-t|a-t FILE.qvl -o OUT.png [--size WxH] [--fit parabola|line] [--manual SHIFT,ROTATION] "
    "[--print-copy]\n"
    "  report FILE.qvl|ENTRY.json -o OUT.pdf|OUT.png [--size WxH] [--accept yes|no]\n"
    "      the print page (tables, graphs, conclusions) of a WxH preview (523x367): a PNG of the page\n"
    "      as composed, white on black, or a PDF printed as the print button does (inverted, print\n"
    "      size 8, 1200 dpi); --accept answers the conclusions' questions (default no)\n"
    "Without a command, quivela starts the desktop program.\n";

using Command = std::function<int(CliContext&, const Arguments&)>;

const std::map<std::string, Command>& commandTable()
{
    static const std::map<std::string, Command> table{
        {"confirm", runConfirm}, {"timelaw", runTimeLaw}, {"simulate", runSimulate}, {"show", runShow},
        {"tables", runTables},   {"conclude", runConclude}, {"graph", runGraph},     {"report", runReport},
    };
    return table;
}

} // namespace

bool wantsCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lang" || arg == "--json" || arg == "--help" || arg == "-h" || commandTable().count(arg) != 0) {
            return true;
        }
    }
    return false;
}

int runCommandLine(const std::vector<std::string>& args, int localeLanguage, std::ostream& out, std::ostream& err)
{
    CliContext context{Lab{}, false, out, err};
    context.lab.language = static_cast<std::uint8_t>(localeLanguage);
    bool languageGiven = false;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            context.json = true;
        } else if (arg == "--lang") {
            if (languageGiven) {
                err << "quivela: --lang is given twice\n";
                return ExitUsage;
            }
            languageGiven = true;
            if (i + 1 >= args.size()) {
                err << "quivela: --lang needs it, en or fr\n" << kUsage;
                return ExitUsage;
            }
            const std::string& value = args[++i];
            if (value == "it") {
                context.lab.language = Italian;
            } else if (value == "en") {
                context.lab.language = English;
            } else if (value == "fr") {
                context.lab.language = French;
            } else {
                err << "quivela: unknown language '" << value << "' (it, en or fr)\n";
                return ExitUsage;
            }
        } else if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return ExitDone;
        } else {
            break;
        }
    }
    if (i >= args.size()) {
        err << "quivela: no command given\n" << kUsage;
        return ExitUsage;
    }
    const auto found = commandTable().find(args[i]);
    if (found == commandTable().end()) {
        err << "quivela: unknown command '" << args[i] << "'\n" << kUsage;
        return ExitUsage;
    }
    const Arguments rest(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
    try {
        const int status = found->second(context, rest);
        // A full disk or a closed pipe behind stdout: the result is lost, so it is not success.
        if (!out.flush()) {
            err << "quivela " << args[i] << ": cannot write the result to the standard output\n";
            return ExitUsage;
        }
        return status;
    } catch (const UsageError& e) {
        err << "quivela " << args[i] << ": " << e.what() << "\n";
        return ExitUsage;
    } catch (const RunTimeError& e) {
        err << "quivela " << args[i] << ": " << e.what() << "\n";
        return ExitUsage;
    }
}

} // namespace quivela::cli
