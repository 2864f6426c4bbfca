#include "drafts/RenameDraftDialog.h"

#include "model/TextLimits.h"
#include "shell/Router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace copybook::ui {

RenameDraftDialog::RenameDraftDialog(const QString& current, Router& router,
                                     std::function<void(const QString&)> confirmed, QWidget* parent)
    : QWidget(parent), m_router(router), m_confirmed(std::move(confirmed)) {
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("renameCard"));
    m_card->setStyleSheet(QStringLiteral("#renameCard { background: white; border-radius: 14px; }"));
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(20, 20, 20, 12);
    //: Title of the rename alert
    auto* title = new QLabel(qtTrId("rename"), m_card);
    QFont f = title->font();
    f.setPixelSize(17);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    textField = new QLineEdit(current, m_card);
    textField->setMaxLength(int(TextLimits::kMaxTitleLength));
    //: Placeholder of the rename field
    textField->setPlaceholderText(qtTrId("input_name_no_empty"));
    auto* buttons = new QHBoxLayout;
    auto* cancelButton = new QPushButton(qtTrId("cancel"), m_card);
    //: Confirms the new name
    auto* confirmButton = new QPushButton(qtTrId("confirm"), m_card);
    confirmButton->setDefault(true);
    buttons->addWidget(cancelButton);
    buttons->addWidget(confirmButton);
    column->addWidget(title);
    column->addWidget(textField);
    column->addLayout(buttons);
    connect(cancelButton, &QPushButton::clicked, this, &RenameDraftDialog::cancel);
    connect(confirmButton, &QPushButton::clicked, this, &RenameDraftDialog::confirm);
    connect(textField, &QLineEdit::returnPressed, this, &RenameDraftDialog::confirm);
    textField->setFocus();
}

void RenameDraftDialog::confirm() {
    const QString text = textField->text();
    auto confirmed = m_confirmed;
    m_router.dismiss(this, false);
    if (confirmed) confirmed(text);
}

void RenameDraftDialog::cancel() { m_router.dismiss(this, false); }

bool RenameDraftDialog::handleEscape() {
    cancel();
    return true;
}

void RenameDraftDialog::resizeEvent(QResizeEvent*) {
    const int w = std::min(320, width() - 40);
    m_card->setGeometry((width() - w) / 2, (height() - 150) / 2, w, 150);
}

void RenameDraftDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 90));
}

}  // namespace copybook::ui
