#pragma once

#include "model/BookConfig.h"
#include "sheet/BookAction.h"
#include "util/SerialQueue.h"

#include <QObject>
#include <functional>

namespace copybook {

// The model behind the sheet editor: holds the current configuration,
// changes it only through actions, and keeps "bookstate.conf" in step on its
// own queue. Used from the main thread.
class FontDetailViewModel : public QObject {
    Q_OBJECT
public:
    explicit FontDetailViewModel(bool isTablet, QObject* parent = nullptr);
    ~FontDetailViewModel() override;

    const BookConfig& bookConfig() const { return m_bookConfig; }

    // Restores the last sheet (the default when there is none, when it is
    // JSON null, or when it cannot be read; an unreadable file is set aside
    // first) and hands it to `completion` on the main thread.
    void loadState(std::function<void(const BookConfig&)> completion);

    // Runs the reducer; a changed configuration replaces the current one and
    // is saved unless `save` is false (the font applied right after loading).
    // Returns whether the configuration changed.
    bool apply(const BookActionType& action, bool save = true);

    // Queues a write of `config` (copied now) to "bookstate.conf".
    void saveState(const BookConfig& config);

    SerialQueue& operationQueue() { return m_operationQueue; }
    static QString stateFilePath();

private:
    bool m_isTablet;
    BookConfig m_bookConfig;
    SerialQueue m_operationQueue{QStringLiteral("FontDetailViewModel.operationQueue")};
};

}  // namespace copybook
