/*
 * Decides which rows the settings screen lists and in which sections. It also supplies each row's
 * translation key and height, and the two strings the feedback action builds. A recommended app
 * appears only when its address in UiSettings parses as a URL with a scheme.
 */
#include "ui/settings/SettingsSections.h"

#include "ui/shell/UiSettings.h"

#include <QCoreApplication>
#include <QUrl>

namespace copybook::ui {

namespace {
bool configured(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    // Example: a host name typed without a scheme parses as a valid relative URL but has no
    // scheme, so it counts as not configured.
    return !address.isEmpty() && url.isValid() && !url.scheme().isEmpty();
}
}  // namespace

QList<SettingsSection> SettingsSection::sections(const UiSettings& s) {
    QList<Settings> recommend;
    // Versebrook is checked first, so it is listed above Inkhaven when both are set.
    if (configured(s.versebrookAddress)) recommend << Settings::versebrookApp;
    if (configured(s.inkhavenAddress)) recommend << Settings::inkhavenApp;
    QList<SettingsSection> result;
    //: Section of the recommended applications
    if (!recommend.isEmpty()) result.append({recommend, qtTrId("app_recommend")});
    //: Section of sharing, rating and feedback
    result.append({{Settings::shareFriends, Settings::rateUs, Settings::feedback}, qtTrId("general")});
    //: Section of the privacy policy and the terms of use
    result.append({{Settings::privacyPolicy, Settings::userOfTerm}, qtTrId("privacy")});
    // The last section takes the app's name as its title.
    result.append({{Settings::preferences, Settings::about}, qtTrId("app_name")});
    return result;
}

const char* SettingsSection::titleKey(Settings row) {
    switch (row) {
        case Settings::shareFriends:
            return "share_friend";
        case Settings::rateUs:
            return "rate_us";
        case Settings::feedback:
            return "feedback";
        case Settings::inkhavenApp:
            return "tintvale_inkhaven";
        case Settings::versebrookApp:
            return "tintvale_versebrook";
        case Settings::privacyPolicy:
            return "privacy_policy";
        case Settings::userOfTerm:
            return "use_of_term";
        case Settings::preferences:
            return "preferences";
        case Settings::about:
            return "about";
    }
    // Reached only for a value outside the enum's named members.
    return "";
}

// Recommendation rows are taller to fit their icon tile and description line.
int SettingsSection::rowHeight(Settings row) { return isRecommendation(row) ? 60 : 48; }

// No space or other separator goes between the name and the word.
QString feedbackSubject(const QString& appName) { return appName + QStringLiteral("feedback"); }

QString feedbackFallbackMessage(const QString& text, const QString& address) {
    // The separator comes from the translations, so its form follows the language.
    return text + qtTrId("label_separator") + address;
}

}  // namespace copybook::ui
