/*
 * Numbers the help topics that menus, windows and dialogs can open. HelpTopic gives each topic a
 * fixed integer, and that integer is the anchor number used on the help page. kHelpTopics lists
 * every enumerator once, so code can walk all topics, for example to check that each anchor exists
 * on every language's page.
 */
#pragma once
// The help topics by number: each is an anchor "c<number>" of the help page in
// every language (resources/help), and a menu item, window or dialog opens it.

namespace quivela::gui {

// The values are grouped by hundreds, with gaps between them. A value must not change without the
// matching anchor on the help pages, or the help window opens at the wrong place.
enum class HelpTopic : int {
    Contents = 0,
    PrinterSetup = 101,
    Exit = 102,
    Print = 103,
    PrintSize = 104,
    SaveMotion = 105,
    LoadMotion = 106,
    ClassExercises = 110,
    ImportData = 120,
    ExportTables = 121,
    MeasurementErrors = 201,
    TimeLaw = 202,
    ManualData = 203,
    MotionsInMemory = 204,
    Tables = 300,
    PositionGraph = 401,
    VelocityGraph = 402,
    AccelerationGraph = 403,
    ScalesSetup = 404,
    Uncertainties = 405,
    WorstLines = 406,
    Conclusions = 500,
    WhyVerdict = 501,
    Guide = 600,
    Windows = 700,
    Simulation = 800,
    PrintSizeList = 900,
    ScaleDialog = 901,
};

// Must stay in step with the enum: a topic added to HelpTopic but left out here is skipped by
// anything that walks this list.
inline constexpr HelpTopic kHelpTopics[] = {
    HelpTopic::Contents,          HelpTopic::PrinterSetup,    HelpTopic::Exit,
    HelpTopic::Print,             HelpTopic::PrintSize,       HelpTopic::SaveMotion,
    HelpTopic::LoadMotion,        HelpTopic::ClassExercises,  HelpTopic::ImportData,
    HelpTopic::ExportTables,      HelpTopic::MeasurementErrors, HelpTopic::TimeLaw,
    HelpTopic::ManualData,        HelpTopic::MotionsInMemory, HelpTopic::Tables,
    HelpTopic::PositionGraph,     HelpTopic::VelocityGraph,   HelpTopic::AccelerationGraph,
    HelpTopic::ScalesSetup,       HelpTopic::Uncertainties,   HelpTopic::WorstLines,
    HelpTopic::Conclusions,       HelpTopic::WhyVerdict,      HelpTopic::Guide,
    HelpTopic::Windows,           HelpTopic::Simulation,      HelpTopic::PrintSizeList,
    HelpTopic::ScaleDialog,
};

} // namespace quivela::gui
