#include "ui/settings/PreferencesViewController.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/DownloadedFonts.h"
#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "core/platform/PhotoAlbum.h"
#include "core/platform/Preferences.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DesktopServices.h"
#include "ui/shell/Hud.h"
#include "ui/shell/PreferenceKeys.h"
#include "ui/shell/Style.h"
#include "ui/widgets/ViewportScroller.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLocale>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace copybook::ui {

namespace {
QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(style::systemFont(13));
    // #595959 on the base colour: 6.7:1.
    label->setStyleSheet(QStringLiteral("color: #595959; padding-top: 14px; padding-left: 4px;"));
    return label;
}

QWidget* card(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setObjectName(QStringLiteral("preferencesCard"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#preferencesCard { background: white; border-radius: 12px; }"));
    return w;
}

// A heading over a white card in `layout`; returns the card's own layout.
QVBoxLayout* section(const QString& title, QVBoxLayout* layout, QWidget* content) {
    layout->addWidget(heading(title, content));
    QWidget* w = card(content);
    auto* inner = new QVBoxLayout(w);
    inner->setContentsMargins(16, 12, 16, 14);
    layout->addWidget(w);
    return inner;
}

QLabel* note(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(style::systemFont(13));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #595959;"));
    return label;
}

QLabel* pathLabel(const QString& path, QWidget* parent) {
    auto* label = new QLabel(QDir::toNativeSeparators(path), parent);
    label->setFont(style::systemFont(14));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

bool isServerAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}
}  // namespace

PreferencesViewController::PreferencesViewController(ScreenServices services, QWidget* parent)
    : BaseWithNavBarViewController(parent), m_services(services) {
    addBackButton();
    //: Title of the Preferences page and its row in the settings
    setTitle(qtTrId("preferences"));

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 20);
    layout->setSpacing(6);

    // The interface language.
    //: Preferences: heading of the interface language
    QVBoxLayout* languageLayout = section(qtTrId("pref_language"), layout, content);
    QWidget* languageCard = languageLayout->parentWidget();
    languageBox = new QComboBox(languageCard);
    //: Preferences: the interface follows the system's language
    languageBox->addItem(qtTrId("pref_language_system"), QString());
    // Each language by its own name, as language menus do.
    languageBox->addItem(QStringLiteral("English"), QStringLiteral("en"));
    languageBox->addItem(QStringLiteral("简体中文"), QStringLiteral("zh_CN"));
    languageBox->setAccessibleName(qtTrId("pref_language"));
    // The box shows the preference as it is, whoever changes it.
    auto showStoredLanguage = [this] {
        const QString stored =
            m_services.preferences
                ? m_services.preferences->value(QString::fromLatin1(preference_keys::interfaceLanguage))
                      .toString()
                : QString();
        const QSignalBlocker quiet(languageBox);
        languageBox->setCurrentIndex(qMax(0, languageBox->findData(stored)));
    };
    showStoredLanguage();
    connect(languageBox, &QComboBox::currentIndexChanged, this, [this] {
        if (m_services.preferences)
            m_services.preferences->setValue(QString::fromLatin1(preference_keys::interfaceLanguage),
                                             languageBox->currentData().toString());
    });
    if (m_services.preferences)
        connect(m_services.preferences, &Preferences::changed, this,
                [showStoredLanguage](const QString& key) {
                    if (key == QLatin1String(preference_keys::interfaceLanguage)) showStoredLanguage();
                });
    languageLayout->addWidget(languageBox);
    QLabel* languageNote = note(languageCard);
    //: Preferences: when a new interface language applies
    languageNote->setText(qtTrId("pref_language_note"));
    languageLayout->addWidget(languageNote);

    // The font server.
    //: Preferences: heading of the font server's address
    QVBoxLayout* serverLayout = section(qtTrId("pref_font_server"), layout, content);
    QWidget* serverCard = serverLayout->parentWidget();
    serverField = new QLineEdit(
        m_services.appSettings->value(QString::fromLatin1(settings_keys::fontServerBase)), serverCard);
    serverField->setAccessibleName(qtTrId("pref_font_server"));
    serverField->setPlaceholderText(
        m_services.appSettings->shippedValue(QString::fromLatin1(settings_keys::fontServerBase)));
    connect(serverField, &QLineEdit::returnPressed, this, &PreferencesViewController::saveServerAddress);
    serverLayout->addWidget(serverField);
    auto* serverButtons = new QHBoxLayout;
    //: Preferences: keeps the font server address typed in
    saveServerButton = new QPushButton(qtTrId("pref_save"), serverCard);
    connect(saveServerButton, &QPushButton::clicked, this, &PreferencesViewController::saveServerAddress);
    //: Preferences: puts the shipped font server address back
    defaultServerButton = new QPushButton(qtTrId("pref_use_default"), serverCard);
    connect(defaultServerButton, &QPushButton::clicked, this, [this] {
        serverField->setText(
            m_services.appSettings->shippedValue(QString::fromLatin1(settings_keys::fontServerBase)));
        saveServerAddress();
    });
    serverButtons->addWidget(saveServerButton);
    serverButtons->addWidget(defaultServerButton);
    serverButtons->addStretch();
    serverLayout->addLayout(serverButtons);
    serverStatus = note(serverCard);
    //: Preferences: what the font server address is for
    serverStatus->setText(qtTrId("pref_font_server_note"));
    serverLayout->addWidget(serverStatus);

    // Where the files are.
    //: Preferences: heading of where the app keeps its files
    QVBoxLayout* filesLayout = section(qtTrId("pref_files"), layout, content);
    QWidget* filesCard = filesLayout->parentWidget();
    QLabel* homeNote = note(filesCard);
    //: Preferences: above the folder of drafts, sheets and downloaded fonts
    homeNote->setText(qtTrId("pref_files_home"));
    filesLayout->addWidget(homeNote);
    homeLabel = pathLabel(m_services.paths->home(), filesCard);
    filesLayout->addWidget(homeLabel);
    //: Preferences: opens a folder in the file manager
    openHomeButton = new QPushButton(qtTrId("pref_open_folder"), filesCard);
    openHomeButton->setAccessibleDescription(homeLabel->text());
    connect(openHomeButton, &QPushButton::clicked, this, [this] { openFolder(m_services.paths->home()); });
    filesLayout->addWidget(openHomeButton, 0, Qt::AlignLeft);
    const QString pictures = m_services.album ? m_services.album->folder() : PhotoAlbum::defaultFolder();
    QLabel* picturesNote = note(filesCard);
    //: Preferences: above the folder exported pictures are saved in
    picturesNote->setText(qtTrId("pref_files_pictures"));
    filesLayout->addWidget(picturesNote);
    picturesLabel = pathLabel(pictures, filesCard);
    filesLayout->addWidget(picturesLabel);
    openPicturesButton = new QPushButton(qtTrId("pref_open_folder"), filesCard);
    openPicturesButton->setAccessibleDescription(picturesLabel->text());
    connect(openPicturesButton, &QPushButton::clicked, this, [this, pictures] { openFolder(pictures); });
    filesLayout->addWidget(openPicturesButton, 0, Qt::AlignLeft);

    // Downloaded fonts.
    //: Preferences: heading of the downloaded fonts
    QVBoxLayout* fontsLayout = section(qtTrId("pref_downloaded_fonts"), layout, content);
    QWidget* fontsCard = fontsLayout->parentWidget();
    downloadedLabel = note(fontsCard);
    fontsLayout->addWidget(downloadedLabel);
    //: Preferences: removes every downloaded font (asks first)
    clearFontsButton = new QPushButton(qtTrId("pref_clear_fonts"), fontsCard);
    connect(clearFontsButton, &QPushButton::clicked, this, &PreferencesViewController::confirmClearFonts);
    fontsLayout->addWidget(clearFontsButton, 0, Qt::AlignLeft);
    layout->addStretch();

    m_scroll->setWidget(content);
    style::makeTransparentScrollArea(m_scroll);
    // Up and down scrolls the page; across still selects in a field or a
    // folder's path.
    new ViewportScroller(m_scroll, Qt::Vertical);
    refreshDownloaded();
}

bool PreferencesViewController::saveServerAddress() {
    const QString text = serverField->text().trimmed();
    if (!isServerAddress(text)) {
        //: Preferences: the font server address typed in is not one
        serverStatus->setText(qtTrId("pref_font_server_invalid"));
        return false;
    }
    const QString key = QString::fromLatin1(settings_keys::fontServerBase);
    // The shipped address is no choice of the user's: nothing is kept then.
    const QString value = text == m_services.appSettings->shippedValue(key) ? QString() : text;
    QString error;
    if (!m_services.appSettings->setUserValue(key, value, &error)) {
        //: Preferences: the font server address could not be saved; %1 says why
        serverStatus->setText(qtTrId("pref_save_failed").arg(error));
        return false;
    }
    serverField->setText(text);
    //: Preferences: the font server address was saved
    serverStatus->setText(qtTrId("pref_font_server_saved"));
    return true;
}

void PreferencesViewController::refreshDownloaded() {
    const QList<HZFont> catalogue = m_services.catalogue ? m_services.catalogue->cache : QList<HZFont>{};
    const qsizetype count = DownloadedFonts::present(*m_services.paths, catalogue).size();
    if (count == 0) {
        //: Preferences: no font has been downloaded
        downloadedLabel->setText(qtTrId("pref_no_downloaded_fonts"));
    } else {
        //: Preferences: how many fonts are downloaded (%n) and the room they take (%1)
        downloadedLabel->setText(
            qtTrId("pref_downloaded_fonts_count", int(count))
                .arg(QLocale().formattedDataSize(DownloadedFonts::bytes(*m_services.paths, catalogue), 1,
                                                 QLocale::DataSizeTraditionalFormat)));
    }
    clearFontsButton->setEnabled(count > 0);
}

void PreferencesViewController::confirmClearFonts() {
    if (!m_services.alerts) return;
    //: Title of the question before the downloaded fonts are removed
    //: The question's text: what clearing does
    m_services.alerts->showAlert(
        qtTrId("pref_clear_fonts_title"), qtTrId("pref_clear_fonts_message"),
        //: Removes the downloaded fonts
        AlertAction{qtTrId("pref_clear"), [this] { clearFonts(); }, AlertAction::Style::destructive},
        std::nullopt, qtTrId("cancel"));
}

void PreferencesViewController::clearFonts() {
    if (!m_services.catalogue || !m_services.names) return;
    const DownloadedFonts::Cleared cleared =
        DownloadedFonts::clear(*m_services.paths, m_services.catalogue->cache, *m_services.names);
    refreshDownloaded();
    if (!m_services.hud) return;
    if (cleared.failed.isEmpty())
        //: The downloaded fonts were removed
        m_services.hud->showSuccess(qtTrId("pref_fonts_cleared"));
    else
        //: Some downloaded fonts could not be removed; %1 is the first file
        m_services.hud->showError(qtTrId("pref_fonts_clear_failed").arg(cleared.failed.first()));
}

void PreferencesViewController::openFolder(const QString& path) {
    QDir().mkpath(path);
    if (m_services.desktop && m_services.desktop->openUrl(QUrl::fromLocalFile(path))) return;
    //: A folder could not be opened in the file manager; %1 is the folder
    if (m_services.hud)
        m_services.hud->showError(qtTrId("pref_open_folder_failed").arg(QDir::toNativeSeparators(path)));
}

void PreferencesViewController::resizeEvent(QResizeEvent* event) {
    BaseWithNavBarViewController::resizeEvent(event);
    const QRect area = contentRect().adjusted(20, 0, -20, 0);
    const int w = qMin(area.width(), 720);
    m_scroll->setGeometry(area.left() + (area.width() - w) / 2, area.top(), w, qMax(0, area.height()));
}

}  // namespace copybook::ui
