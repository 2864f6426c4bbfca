/*
 * Builds the text editing area: the keyboard toolbar, a row with the line-break checkbox, and a
 * `BoundedTextEdit` capped at `TextLimits::kMaxTextLength`, with the placeholder label drawn
 * inside it. The text and line-break choice it was opened with are kept, so `changedText` and
 * `changedEdit` can tell whether "done" has anything to hand back. Every text change and every
 * checkbox toggle goes through `textDidChange`, which shows or hides the placeholder and emits
 * `confirmEnabledChanged`. Line spacing is reapplied after each wholesale replacement of the text,
 * because replacing the text drops the block formats.
 */
#include "ui/editor/StringEditorView.h"

#include "core/model/TextLimits.h"
#include "ui/editor/BoundedTextEdit.h"
#include "ui/editor/KeyboardToolBar.h"
#include "ui/shell/Style.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace copybook::ui {

namespace {
constexpr int kTextInset = 12;
constexpr int kExtraLineSpacing = 8;
constexpr int kTextPixelSize = 18;
}  // namespace

StringEditorView::StringEditorView(const QString& content, bool keepLineBreaks, QWidget* parent)
    : QWidget(parent),
      m_content(content),
      m_contentKeepsLineBreaks(keepLineBreaks),
      m_textView(new BoundedTextEdit(TextLimits::kMaxTextLength, this)),
      m_toolBar(nullptr),
      m_placeholder(new QLabel(qtTrId("input_content"), m_textView)),
      m_keepLineBreaks(new QCheckBox(qtTrId("keep_line_breaks"), this)) {
    m_toolBar = new KeyboardToolBar(this);
    m_keepLineBreaks->setChecked(keepLineBreaks);
    m_keepLineBreaks->setToolTip(qtTrId("keep_line_breaks_tip"));
    auto* options = new QHBoxLayout;
    options->setContentsMargins(20, 6, 20, 6);
    options->addWidget(m_keepLineBreaks);
    options->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_toolBar);
    column->addLayout(options);
    column->addWidget(m_textView, 1);

    // Pasted or dropped rich text arrives as plain text, so the only formatting in the document is
    // the spacing set by `applyLineSpacing`.
    m_textView->setAcceptRichText(false);
    m_textView->setFrameShape(QFrame::NoFrame);
    m_textView->document()->setDocumentMargin(kTextInset);
    QFont font = m_textView->font();
    font.setPixelSize(kTextPixelSize);
    m_textView->setFont(font);
    QPalette p = m_textView->palette();
    // A transparent base lets whatever lies behind the text view show through.
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0xF5, 0xD5, 0x48));
    p.setColor(QPalette::HighlightedText, Qt::black);
    m_textView->setPalette(p);
    m_textView->setPlainText(content);
    // This must come after `setPlainText`, which replaces the document and its block formats.
    applyLineSpacing();

    QFont placeholderFont = m_placeholder->font();
    placeholderFont.setPixelSize(kTextPixelSize);
    m_placeholder->setFont(placeholderFont);
    m_placeholder->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(style::unselected.name()));
    // Clicks pass through the label to the text view, so clicking the placeholder places the
    // cursor.
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_placeholder->adjustSize();
    // Where the first letter of the text would stand.
    m_placeholder->move(20, kTextInset);
    m_placeholder->setVisible(content.isEmpty());

    connect(m_toolBar, &KeyboardToolBar::clearRequested, this, &StringEditorView::clear);
    connect(m_toolBar, &KeyboardToolBar::libraryRequested, this, &StringEditorView::libraryRequested);
    connect(m_textView, &QTextEdit::textChanged, this, &StringEditorView::textDidChange);
    // A toggle also emits `confirmEnabledChanged`, so the controller recomputes `canFinish`, which
    // depends on the checkbox as well as the text.
    connect(m_keepLineBreaks, &QCheckBox::toggled, this, &StringEditorView::textDidChange);
    connect(m_textView, &BoundedTextEdit::refusedTooLong, this, &StringEditorView::textTooLong);
}

bool StringEditorView::keepLineBreaks() const { return m_keepLineBreaks->isChecked(); }

QString StringEditorView::text() const { return m_textView->toPlainText(); }

void StringEditorView::setText(const QString& text) {
    m_textView->setPlainText(text);
    applyLineSpacing();
}

// Emptied, the text keeps its line spacing and the focus: the user goes on
// typing where the old text was.
void StringEditorView::clear() {
    m_textView->clear();
    applyLineSpacing();
    m_textView->setFocus();
}

// A text exactly at the limit still counts as within it.
bool StringEditorView::isWithinLimit() const { return m_textView->length() <= TextLimits::kMaxTextLength; }

std::optional<QString> StringEditorView::changedText() const {
    const QString now = text();
    // The comparison is exact, so even one added trailing space counts as a change.
    if (now == m_content) return std::nullopt;
    return now;
}

std::optional<StringEditorView::Edit> StringEditorView::changedEdit() const {
    Edit now{text(), keepLineBreaks()};
    // The defaulted `==` compares both fields: the same text with the box toggled is a change, and
    // toggling it back twice gives nullopt again.
    if (now == Edit{m_content, m_contentKeepsLineBreaks}) return std::nullopt;
    return now;
}

void StringEditorView::textDidChange() {
    // The signal carries only whether there is any text; receivers that need more have to ask the
    // view again.
    const bool has = !text().isEmpty();
    m_placeholder->setVisible(!has);
    Q_EMIT confirmEnabledChanged(has);
}

void StringEditorView::applyLineSpacing() {
    // Space after every line of the text, kept by new paragraphs typed
    // after it.
    QTextBlockFormat format;
    // `LineDistanceHeight` adds 8 pixels between lines rather than setting their height.
    format.setLineHeight(kExtraLineSpacing, QTextBlockFormat::LineDistanceHeight);
    QTextCursor cursor(m_textView->document());
    // Blocking signals keeps this formatting pass from reaching `textDidChange` as if the user had
    // typed.
    const QSignalBlocker quiet(m_textView);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    // The cursor is left at the end, so typing continues after the existing text.
    m_textView->moveCursor(QTextCursor::End);
}

}  // namespace copybook::ui
