#include "core/catalog/LanguageConvertor.h"

#include "core/platform/Logging.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>
#include <memory>

// loadFontWithPath lives with the font registration code in fonts/.

namespace copybook {

// ICU transliterators keep per-call state and are not safe to share between
// threads, so each one sits behind a lock. Each is built on its first use:
// parsing ICU's rules costs more than the rest of the app's start together,
// and a start that shows the library never converts a character. The
// character table built from the traditional-to-simplified transliterator is
// filled lazily, one unit at a time, and then answers without ICU.
struct LanguageConvertor::State {
    QMutex mutex;
    std::unique_ptr<icu::Transliterator> toSimplified;
    std::unique_ptr<icu::Transliterator> toLatin;
    bool triedSimplified = false;
    bool triedLatin = false;
    QHash<char16_t, char16_t> simplified;
};

namespace {

// Traditional characters that share one simplified partner with another
// character, or that stand twice in the usual correspondence tables with two
// simplified partners. The first partner is the one users expect ("寧" is
// "宁", never "甯"); pinning them keeps that true whatever ICU's data says.
constexpr char16_t kPinned[][2] = {
    {u'沖', u'冲'}, {u'衝', u'冲'}, {u'墊', u'垫'}, {u'滾', u'滚'}, {u'絳', u'绛'}, {u'僥', u'侥'},
    {u'濫', u'滥'}, {u'壟', u'垄'}, {u'寧', u'宁'}, {u'謔', u'谑'}, {u'沈', u'沈'},
};

std::unique_ptr<icu::Transliterator> makeTransliterator(const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !t) {
        qCWarning(lcCatalog) << "ICU transliterator" << id << "unavailable:" << u_errorName(status);
        return nullptr;
    }
    return t;
}

QString toQString(const icu::UnicodeString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

icu::UnicodeString toUnicode(const QString& s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()));
}

bool isAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 0x7F) return false;
    return true;
}

// Caller holds the lock.
char16_t simplifiedUnit(LanguageConvertor::State& st, char16_t unit) {
    if (unit < 0x2E80 || QChar::isSurrogate(unit)) return unit;  // nothing below the CJK blocks changes
    auto it = st.simplified.constFind(unit);
    if (it != st.simplified.constEnd()) return *it;
    char16_t out = unit;
    if (!st.triedSimplified) {
        st.triedSimplified = true;
        st.toSimplified = makeTransliterator("Traditional-Simplified");
    }
    if (st.toSimplified) {
        icu::UnicodeString s(static_cast<UChar>(unit));
        st.toSimplified->transliterate(s);
        // The conversion is one unit for one unit; anything else (a phrase
        // rule, a character outside the basic plane) leaves the unit alone.
        if (s.length() == 1) out = static_cast<char16_t>(s.charAt(0));
    }
    st.simplified.insert(unit, out);
    return out;
}

}  // namespace

LanguageConvertor::LanguageConvertor() : m_state(std::make_unique<State>()) {
    for (const auto& pair : kPinned) m_state->simplified.insert(pair[0], pair[1]);
}

LanguageConvertor::~LanguageConvertor() = default;

std::optional<QString> LanguageConvertor::traditionalToSimplified(const std::optional<QString>& input) const {
    if (!input || input->isEmpty()) return std::nullopt;
    if (isAscii(*input)) return *input;
    LanguageConvertor::State& st = *m_state;
    QString out = *input;
    QMutexLocker lock(&st.mutex);
    for (qsizetype i = 0; i < out.size(); ++i) out[i] = QChar(simplifiedUnit(st, out.at(i).unicode()));
    return out;
}

QString LanguageConvertor::getPinyin(const QString& input) const {
    QString latin;
    if (isAscii(input)) {
        // Both transforms leave plain ASCII as it is; skipping ICU keeps the
        // text search a plain pass over the list.
        latin = input;
    } else {
        LanguageConvertor::State& st = *m_state;
        icu::UnicodeString s = toUnicode(input);
        {
            QMutexLocker lock(&st.mutex);
            if (!st.triedLatin) {
                st.triedLatin = true;
                st.toLatin = makeTransliterator("Any-Latin; Latin-ASCII");
            }
            if (st.toLatin) st.toLatin->transliterate(s);
        }
        latin = toQString(s);
    }
    latin.remove(QLatin1Char(' '));
    return latin;
}

}  // namespace copybook
