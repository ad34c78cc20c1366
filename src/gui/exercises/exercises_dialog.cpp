/*
 * Builds the class-exercises dialog as one grid: file count, exercise kind, four value ranges,
 * number of positions, noise, errors, units, seed, an accept box and a target folder. Changing the
 * kind calls showKind, which enables only the range rows the chosen motions use and shows their
 * default ranges as placeholders. Write gathers the fields into exercises::ExerciseSettings and an
 * ExerciseTarget and hands them to exercises::writeExercise. A problem is shown in the red label,
 * with focus on the field it names. Success shows a summary and then closes the dialog.
 */
#include "gui/exercises/exercises_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "gui/help/help_topic.h"
#include "gui/shell/application.h"
#include "gui/shell/dialog_support.h"
#include "gui/shell/modal.h"
#include "gui/shell/qt_text.h"
#include "gui/shell/shell.h"
#include "motion/manual_entry.h"
#include "texts/exercise_texts.h"

namespace quivela::gui {

namespace {

using exercises::ExerciseKind;
using exercises::Setting;

// A setting's name as the messages give it, first letter raised, as a label.
QString labelText(const TriText& name, int language)
{
    // The isEmpty guard keeps text[0] from indexing an empty string when a message has no text in
    // the chosen language.
    QString text = toQString(pick(name, language));
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// Every setting other than s0, v0 and a falls to the jerk name, so this suits only the four range
// settings the constructor passes in.
const TriText& nameOf(Setting setting)
{
    switch (setting) {
    case Setting::s0: return texts::kExerciseS0;
    case Setting::v0: return texts::kExerciseV0;
    case Setting::a: return texts::kExerciseA;
    default: return texts::kExerciseJerk;
    }
}

// The mixed kind breaks out of the switch and gets all three motion kinds, so showKind merges
// their default ranges.
std::vector<MotionKind> motionKinds(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::uniform: return {MotionKind::uniform};
    case ExerciseKind::accelerated: return {MotionKind::uniformlyAccelerated};
    case ExerciseKind::varied: return {MotionKind::varied};
    case ExerciseKind::mixed: break;
    }
    return {MotionKind::uniform, MotionKind::uniformlyAccelerated, MotionKind::varied};
}

// Both fields empty: the kind's own range; one alone: that value for every motion.
std::optional<exercises::ValueRange> typedRange(const QLineEdit& low, const QLineEdit& high)
{
    // Trimmed text, so blanks count as empty. With from "2" and to empty the result is {"2","2"},
    // one fixed value for every motion; with both empty it is nullopt, meaning the kind's own
    // range.
    const std::string from = low.text().trimmed().toStdString();
    const std::string to = high.text().trimmed().toStdString();
    if (from.empty() && to.empty()) {
        return std::nullopt;
    }
    return exercises::ValueRange{from.empty() ? to : from, to.empty() ? from : to};
}

// The object name is set on every edit the dialog makes, so each field can be found by name.
QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text = {})
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

// Builds all widgets in grid order, then wires the signals and fills the range placeholders for
// the initial kind.
ExercisesDialog::ExercisesDialog(Shell& shell, QWidget* parent) : QDialog(parent), shell_(shell)
{
    const int language = shell.lab().language;
    auto say = [language](const TriText& text) { return toQString(pick(text, language)); };
    setObjectName(QStringLiteral("ClassExercises"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint);
    setWindowTitle(say(texts::kExercisesTitle));

    // A default-constructed settings object supplies every field's starting value, so the dialog
    // opens with the settings' own defaults.
    const exercises::ExerciseSettings start;
    auto* grid = new QGridLayout(this);
    int row = 0;
    // The field spans columns 1 to 3, or 1 to 2 when a button goes beside it in column 3. The
    // label's buddy links it to the field.
    auto addRow = [&](const QString& caption, QWidget* field, QWidget* beside = nullptr) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1, 1, beside != nullptr ? 2 : 3);
        if (beside != nullptr) {
            grid->addWidget(beside, row, 3);
        }
        ++row;
        return label;
    };

    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("count"));
    // The dialog offers at least one file and no more than kMostExerciseFiles.
    count_->setRange(1, exercises::kMostExerciseFiles);
    count_->setValue(start.count);
    addRow(labelText(texts::kExerciseCount, language), count_);

    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("kind"));
    const std::pair<const TriText*, ExerciseKind> kinds[] = {{&texts::kExerciseKindMixed, ExerciseKind::mixed},
                                                              {&texts::kExerciseKindUniform, ExerciseKind::uniform},
                                                              {&texts::kExerciseKindAccelerated, ExerciseKind::accelerated},
                                                              {&texts::kExerciseKindVaried, ExerciseKind::varied}};
    for (const auto& [caption, value] : kinds) {
        // Each item stores its kind as an int in its item data; kind() casts it back, so the text
        // and the order of items can change freely.
        kind_->addItem(say(*caption), static_cast<int>(value));
    }
    addRow(labelText(texts::kExerciseKindLabel, language), kind_);

    const std::pair<Setting, const char*> rangeNames[] = {
        {Setting::s0, "s0"}, {Setting::v0, "v0"}, {Setting::a, "a"}, {Setting::jerk, "jerk"}};
    // Each range row gets object names such as "s0From" and "s0To". Its label's buddy is the low
    // edit, which fieldOf also returns for that setting.
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        const auto& [setting, name] = rangeNames[i];
        RangeFields& fields = ranges_[i];
        fields.setting = setting;
        fields.low = lineEdit(this, (std::string(name) + "From").c_str());
        fields.high = lineEdit(this, (std::string(name) + "To").c_str());
        auto* to = new QLabel(say(texts::kExerciseRangeTo), this);
        to->setAlignment(Qt::AlignCenter);
        fields.label = new QLabel(labelText(nameOf(setting), language), this);
        fields.label->setBuddy(fields.low);
        grid->addWidget(fields.label, row, 0);
        grid->addWidget(fields.low, row, 1);
        grid->addWidget(to, row, 2);
        grid->addWidget(fields.high, row, 3);
        ++row;
    }
    auto* hint = new QLabel(say(texts::kExerciseRangeHint), this);
    hint->setObjectName(QStringLiteral("rangeHint"));
    hint->setWordWrap(true);
    hint->setEnabled(false); // greyed: a remark, not a field
    grid->addWidget(hint, row++, 0, 1, 4);

    positions_ = new QSpinBox(this);
    positions_->setObjectName(QStringLiteral("positions"));
    positions_->setRange(kMinLawRows, kMaxLawRows);
    positions_->setValue(start.positions);
    addRow(labelText(texts::kExercisePositions, language), positions_);
    noise_ = lineEdit(this, "noise", QString::fromStdString(start.noise));
    addRow(labelText(texts::kExerciseNoise, language), noise_);
    positionError_ = lineEdit(this, "positionError", QString::fromStdString(start.positionError));
    addRow(labelText(texts::kExercisePositionError, language), positionError_);
    timeError_ = lineEdit(this, "timeError", QString::fromStdString(start.timeError));
    addRow(labelText(texts::kExerciseTimeError, language), timeError_);

    units_ = new QComboBox(this);
    units_->setObjectName(QStringLiteral("units"));
    units_->addItem(say(texts::kExerciseUnitsCgs));
    units_->addItem(say(texts::kExerciseUnitsSi));
    addRow(labelText(texts::kExerciseUnits, language), units_);

    seed_ = lineEdit(this, "seed");
    auto* newSeed = new QPushButton(say(texts::kExerciseNewSeed), this);
    newSeed->setObjectName(QStringLiteral("newSeed"));
    addRow(labelText(texts::kExerciseSeed, language), seed_, newSeed);
    // This must come after seed_ exists, because it writes a fresh seed into that field.
    drawNewSeed();

    accept_ = new QCheckBox(say(texts::kExerciseAccept), this);
    accept_->setObjectName(QStringLiteral("accept"));
    grid->addWidget(accept_, row++, 0, 1, 4);

    folder_ = lineEdit(this, "folder");
    folder_->setMinimumWidth(260);
    auto* choose = new QPushButton(say(texts::kExerciseChooseFolder), this);
    choose->setObjectName(QStringLiteral("chooseFolder"));
    addRow(labelText(texts::kExerciseFolder, language), folder_, choose);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setWordWrap(true);
    problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Only this label's palette is changed, so the red text does not spread to other widgets.
    QPalette red = problem_->palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    problem_->setPalette(red);
    problem_->hide();
    grid->addWidget(problem_, row++, 0, 1, 4);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* writeButton = buttons->addButton(say(texts::kExerciseWrite), QDialogButtonBox::AcceptRole);
    writeButton->setObjectName(QStringLiteral("write"));
    writeButton->setDefault(true);
    QPushButton* cancel = buttons->addButton(say(texts::kExerciseCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    QPushButton* help = buttons->addButton(say(texts::kExerciseHelp), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("help"));
    grid->addWidget(buttons, row++, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // SetFixedSize makes the dialog follow its layout, so showing or hiding problem_ grows or
    // shrinks the window.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(kind_, &QComboBox::currentIndexChanged, this, guard(this, &ExercisesDialog::showKind));
    connect(newSeed, &QPushButton::clicked, this, guard(this, &ExercisesDialog::drawNewSeed));
    connect(choose, &QPushButton::clicked, this, guard(this, &ExercisesDialog::chooseFolder));
    connect(writeButton, &QPushButton::clicked, this, guard(this, &ExercisesDialog::write));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { shell_.openHelp(HelpTopic::ClassExercises); });
    // Called once by hand because no index change fires for the first item (mixed), so its
    // placeholders would otherwise stay empty.
    showKind();
}

ExerciseKind ExercisesDialog::kind() const { return static_cast<ExerciseKind>(kind_->currentData().toInt()); }

// For each range row, collects the defaults of every motion the kind covers. A setting none of
// them uses is greyed out. If all defaults are equal, their low and high become placeholders. If
// they differ (e.g. mixed, where uniform and accelerated give different ranges), the low field
// says the range goes by kind and the high field stays blank.
void ExercisesDialog::showKind()
{
    const int language = shell_.lab().language;
    const std::vector<MotionKind> motions = motionKinds(kind());
    for (RangeFields& fields : ranges_) {
        std::vector<exercises::ValueRange> defaults;
        QString tip;
        for (MotionKind motion : motions) {
            if (const auto range = exercises::defaultRange(fields.setting, motion)) {
                defaults.push_back(*range);
            }
        }
        const bool used = !defaults.empty();
        const bool oneRange =
            used && std::all_of(defaults.begin(), defaults.end(), [&](const exercises::ValueRange& r) {
                return r.low == defaults[0].low && r.high == defaults[0].high;
            });
        for (QLineEdit* edit : {fields.low, fields.high}) {
            edit->setEnabled(used);
        }
        fields.label->setEnabled(used);
        fields.low->setPlaceholderText(oneRange ? toQString(defaults[0].low)
                                                : used ? toQString(pick(texts::kExerciseByKind, language))
                                                       : QString());
        fields.high->setPlaceholderText(oneRange ? toQString(defaults[0].high) : QString());
    }
}

void ExercisesDialog::drawNewSeed() { seed_->setText(QString::number(exercises::freshSeed())); }

void ExercisesDialog::chooseFolder()
{
    // The chooser starts in the folder already typed, if any.
    QFileDialog chooser(this, toQString(pick(texts::kExerciseFolderTitle, shell_.lab().language)),
                        folder_->text().trimmed());
    chooser.setObjectName(QStringLiteral("folderChooser"));
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    // selectedFiles is checked as well, so an accepted chooser that returns no selection leaves
    // the field as it was.
    if (runModal(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty()) {
        folder_->setText(chooser.selectedFiles().constFirst());
    }
}

// Maps the setting named in a write problem to the widget to focus. Range settings map to their
// low edit; a setting with no field gives nullptr, which refuse accepts.
QWidget* ExercisesDialog::fieldOf(Setting setting) const
{
    switch (setting) {
    case Setting::count: return count_;
    case Setting::positions: return positions_;
    case Setting::noise: return noise_;
    case Setting::positionError: return positionError_;
    case Setting::timeError: return timeError_;
    case Setting::folder: return folder_;
    default: break;
    }
    for (const RangeFields& fields : ranges_) {
        if (fields.setting == setting) {
            return fields.low;
        }
    }
    return nullptr;
}

// The message stays visible until a later successful write hides it. Selecting all of a line
// edit's text lets the user retype the value at once.
void ExercisesDialog::refuse(QWidget* field, const std::string& message)
{
    problem_->setText(toQString(message));
    problem_->show();
    if (field != nullptr) {
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            edit->selectAll();
        }
    }
}

// Checks the seed first, then the folder, before anything is written. Each refusal returns and
// leaves the dialog open for correction.
void ExercisesDialog::write()
{
    const int language = shell_.lab().language;
    exercises::ExerciseSettings settings;
    settings.count = count_->value();
    settings.kind = kind();
    for (const RangeFields& fields : ranges_) {
        // Disabled rows belong to settings the kind never uses, so their members keep the defaults
        // of ExerciseSettings. The conditional picks which member receives the typed range: s0, v0
        // or a by name, jerk for anything else.
        if (fields.low->isEnabled()) {
            (fields.setting == Setting::s0   ? settings.s0
             : fields.setting == Setting::v0 ? settings.v0
             : fields.setting == Setting::a  ? settings.a
                                             : settings.jerk) = typedRange(*fields.low, *fields.high);
        }
    }
    settings.positions = positions_->value();
    settings.noise = noise_->text().trimmed().toStdString();
    settings.positionError = positionError_->text().trimmed().toStdString();
    settings.timeError = timeError_->text().trimmed().toStdString();
    // Index 1 is the SI item, because the CGS item was added first.
    settings.si = units_->currentIndex() == 1;
    settings.accept = accept_->isChecked();
    const std::string seedText = seed_->text().trimmed().toStdString();
    const std::optional<std::uint64_t> seed = exercises::seedFromText(seedText);
    if (!seed) {
        // The message is filled with the seed's label and the text exactly as typed, so the user
        // sees what was rejected.
        refuse(seed_, fillText(pick(texts::kSeedOutside, language), {pick(texts::kExerciseSeed, language), seedText}));
        return;
    }
    settings.seed = *seed;

    exercises::ExerciseTarget target;
    // encodeName turns the path into the local file-name encoding before it goes to the writer as
    // a std::string.
    target.folder = QFile::encodeName(folder_->text().trimmed()).toStdString();
    target.emptyFolderOnly = true;
    if (target.folder.empty()) {
        refuse(folder_, text(texts::kNoFolderChosen, language));
        return;
    }

    // The lambda limits the wait cursor to the write itself. The Restore destructor puts the
    // cursor back even if writeExercise throws, and before any message below is shown.
    const exercises::WrittenExercise written = [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        return exercises::writeExercise(settings, target, language);
    }();
    if (written.problem) {
        // A problem that names no field still shows its message, with nothing focused.
        refuse(fieldOf(written.problem->setting), written.problem->message);
        return;
    }
    // The old problem text is hidden before the summary appears, in case an earlier attempt
    // failed.
    problem_->hide();
    QMessageBox told(QMessageBox::Information, windowTitle(),
                     toQString(exercises::writtenSummary(written, target.folder, language)), QMessageBox::Ok, this);
    told.setObjectName(QStringLiteral("written"));
    // The summary box is modal, so the dialog closes only after the user has read it.
    runModal(told);
    accept();
}

bool ExercisesDialog::event(QEvent* event)
{
    // A help request, such as the title bar's context-help button, opens the exercises topic and
    // is consumed. Every other event goes to QDialog.
    return openHelpOnRequest(event, shell_, HelpTopic::ClassExercises) || QDialog::event(event);
}

void ExercisesDialog::showEvent(QShowEvent* event)
{
    // Centring happens after the base show, when the fixed-size layout has given the dialog its
    // final size.
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

// The dialog lives on the stack and is destroyed when the modal run returns, whether the user
// writes or cancels.
void runExercisesDialog(Shell& shell, QWidget* parent)
{
    ExercisesDialog dialog(shell, parent);
    runModal(dialog);
}

} // namespace quivela::gui
