#pragma once

#include <QString>

namespace copybook {

class Preferences;

// Whether the sheet hides its punctuation: a preference of the user's, not
// of one sheet ("dePunctuation"). Every reader and writer goes through here.
bool dePunctuationPreference(const Preferences& preferences);
void setDePunctuationPreference(Preferences& preferences, bool hide);
// Whether a change of `key` (Preferences::changed) is a change of the choice.
bool isDePunctuationKey(const QString& key);

}  // namespace copybook
