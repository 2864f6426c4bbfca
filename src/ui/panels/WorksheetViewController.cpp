#include "ui/panels/WorksheetViewController.h"

#include "ui/widgets/ViewportScroller.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

namespace copybook::ui {

namespace {

// The slant box shows this below its range for "the face's own angle".
constexpr int kSlantAuto = 44;

// A row of checkable buttons, one of which is down, as segmented control.
QButtonGroup* segments(QWidget* parent, QHBoxLayout* row, const QStringList& titles, int checked) {
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new QPushButton(titles[i], parent);
        button->setCheckable(true);
        button->setChecked(i == checked);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral(
            "QPushButton { color: black; background: #F2F2F2; border: 1px solid #D0D0D0; padding: 5px 12px; }"
            "QPushButton:checked { background: #F4B6CC; border-color: #C98BA1; }"
            "QPushButton:focus { border: 2px solid #3A6FD8; }"));
        group->addButton(button, i);
        row->addWidget(button);
    }
    row->addStretch(1);
    return group;
}

QSpinBox* countBox(QWidget* parent, int minimum, int maximum, int value) {
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setMinimumWidth(90);
    return box;
}

}  // namespace

WorksheetViewController::WorksheetViewController(const Worksheet& worksheet, const PanelEnvironment&,
                                                 QWidget* parent)
    : BasePopupViewController(parent), m_opened(worksheet) {
    //: Title of the worksheet panel: repetition, practice rows, trace style, header
    setCustomTitle(qtTrId("worksheet"));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("worksheetScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* form = new QFormLayout(content);
    form->setContentsMargins(20, 4, 20, 12);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    auto* fillRow = new QHBoxLayout;
    //: Worksheet fill choices: none, to the end of each row, to the end of the page
    m_fill = segments(content, fillRow, {qtTrId("fill_off"), qtTrId("fill_row"), qtTrId("fill_page")},
                      !worksheet.fill ? 0 : (*worksheet.fill == Worksheet::Fill::row ? 1 : 2));
    //: Worksheet setting: write the model again until the row or page is full
    form->addRow(qtTrId("fill"), fillRow);

    m_repeat = countBox(content, 1, Worksheet::kMaxRepeat, worksheet.repeat.value_or(1));
    //: Worksheet setting: how many times the whole model is written, each from a new row
    form->addRow(qtTrId("repeat"), m_repeat);

    m_practiceRows = countBox(content, 0, Worksheet::kMaxPracticeRows, worksheet.practiceRows.value_or(0));
    //: Worksheet setting: empty ruled rows under each row of text (1 is copying)
    form->addRow(qtTrId("practice_rows"), m_practiceRows);

    auto* styleRow = new QHBoxLayout;
    m_traceStyle = segments(
        content, styleRow,
        //: Trace styles of the letters: filled, dotted, outlined, fading row by row
        {qtTrId("trace_solid"), qtTrId("trace_dotted"), qtTrId("trace_outline"), qtTrId("trace_fade")},
        static_cast<int>(worksheet.traceStyle.value_or(Worksheet::TraceStyle::solid)));
    //: Worksheet setting: how the letters are drawn
    form->addRow(qtTrId("trace_style"), styleRow);

    //: Worksheet setting: a line for the pupil's name and the date at the top
    m_nameDate = new QCheckBox(qtTrId("name_date_line"), content);
    m_nameDate->setChecked(worksheet.header == Worksheet::Header::nameDate);
    form->addRow(QString(), m_nameDate);

    m_title = new QLineEdit(worksheet.title.value_or(QString()), content);
    m_title->setMaxLength(int(Worksheet::kMaxTitleLength));
    m_title->setMinimumWidth(220);
    //: Placeholder of the worksheet's title field
    m_title->setPlaceholderText(qtTrId("worksheet_title_placeholder"));
    //: Worksheet setting: a title above the name line
    form->addRow(qtTrId("worksheet_title"), m_title);

    //: Worksheet setting: the app's footer at the foot of the sheet
    m_footer = new QCheckBox(qtTrId("app_footer"), content);
    m_footer->setChecked(worksheet.footer != Worksheet::Footer::none);
    form->addRow(QString(), m_footer);

    //: Worksheet setting: guides that keep their order when printed in grey
    m_printLines = new QCheckBox(qtTrId("print_lines"), content);
    m_printLines->setChecked(worksheet.lines == Worksheet::Lines::print);
    form->addRow(QString(), m_printLines);

    m_slant = countBox(
        content, kSlantAuto, int(Worksheet::kMaxSlantAngle),
        worksheet.slantAuto ? kSlantAuto : int(worksheet.slantAngle.value_or(Worksheet::kDefaultSlantAngle)));
    //: The slant box's value that takes the face's own italic angle
    m_slant->setSpecialValueText(qtTrId("slant_auto"));
    m_slant->setSuffix(QStringLiteral("°"));
    //: Worksheet setting: the angle of the slanted guides
    form->addRow(qtTrId("slant_angle"), m_slant);

    scroll->setWidget(content);
    new ViewportScroller(scroll, Qt::Vertical);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTitleHeight, 0, 0);
    layout->addWidget(scroll);

    auto discrete = [this] {
        report();
        Q_EMIT changeEnded();
    };
    for (QButtonGroup* group : {m_fill, m_traceStyle})
        connect(group, &QButtonGroup::idClicked, this, discrete);
    for (QSpinBox* box : {m_repeat, m_practiceRows, m_slant}) {
        connect(box, &QSpinBox::valueChanged, this, &WorksheetViewController::report);
        connect(box, &QSpinBox::editingFinished, this, &WorksheetViewController::changeEnded);
    }
    for (QCheckBox* box : {m_nameDate, m_footer, m_printLines})
        connect(box, &QCheckBox::toggled, this, discrete);
    // Typing a title is one change, ended when the field is left.
    connect(m_title, &QLineEdit::textEdited, this, &WorksheetViewController::report);
    connect(m_title, &QLineEdit::editingFinished, this, &WorksheetViewController::changeEnded);
}

Worksheet WorksheetViewController::worksheet() const {
    Worksheet w = m_opened;
    const int fill = m_fill->checkedId();
    w.fill = fill == 1   ? std::optional(Worksheet::Fill::row)
             : fill == 2 ? std::optional(Worksheet::Fill::page)
                         : std::nullopt;
    w.repeat = m_repeat->value() > 1 ? std::optional(m_repeat->value()) : std::nullopt;
    // No practice rows kept absent: the mode then decides (tracing or copying).
    if (m_practiceRows->value() > 0 || m_opened.practiceRows) w.practiceRows = m_practiceRows->value();
    const int style = m_traceStyle->checkedId();
    w.traceStyle = style > 0 ? std::optional(static_cast<Worksheet::TraceStyle>(style)) : std::nullopt;
    w.header = m_nameDate->isChecked() ? std::optional(Worksheet::Header::nameDate) : std::nullopt;
    const QString title = m_title->text().trimmed();
    w.title = title.isEmpty() ? std::nullopt : std::optional(title);
    w.footer = m_footer->isChecked() ? std::nullopt : std::optional(Worksheet::Footer::none);
    w.lines = m_printLines->isChecked() ? std::optional(Worksheet::Lines::print) : std::nullopt;
    w.slantAuto = m_slant->value() == kSlantAuto;
    if (w.slantAuto)
        w.slantAngle.reset();
    else if (m_opened.slantAngle && qRound(*m_opened.slantAngle) == m_slant->value())
        w.slantAngle = m_opened.slantAngle;  // a fraction of a degree the box cannot show
    else if (m_slant->value() != int(Worksheet::kDefaultSlantAngle) || m_opened.slantAngle)
        w.slantAngle = m_slant->value();
    return w;
}

void WorksheetViewController::report() { Q_EMIT worksheetChanged(worksheet()); }

}  // namespace copybook::ui
