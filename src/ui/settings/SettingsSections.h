#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace copybook::ui {

struct UiSettings;

// The rows of the settings screen and the sections they stand in.
enum class Settings {
    shareFriends,
    rateUs,
    feedback,
    inkhavenApp,
    versebrookApp,
    privacyPolicy,
    userOfTerm,
    preferences,
    about
};

struct SettingsSection {
    QList<Settings> settings;
    std::optional<QString> title;

    // App recommendation, general, privacy, the app's own (preferences,
    // about); a recommendation row whose
    // address is not configured is left out, and so is a section left empty.
    static QList<SettingsSection> sections(const UiSettings& configured);
    static const char* titleKey(Settings row);
    static int rowHeight(Settings row);
    static bool isRecommendation(Settings row) {
        return row == Settings::inkhavenApp || row == Settings::versebrookApp;
    }
};

// "<app name>feedback": the subject of a feedback mail.
QString feedbackSubject(const QString& appName);
// The alert message when no mail program is set up: the text, a full-width
// colon, the address.
QString feedbackFallbackMessage(const QString& text, const QString& address);

}  // namespace copybook::ui
