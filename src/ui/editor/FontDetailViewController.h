#pragma once

#include "core/model/HZFont.h"
#include "core/model/ModeType.h"
#include "core/sheet/BookAction.h"
#include "ui/editor/EditorServices.h"
#include "ui/editor/FullScreenToggle.h"
#include "ui/editor/PinchZoom.h"
#include "ui/editor/PreviewLayout.h"
#include "ui/editor/SheetExportTask.h"
#include "ui/editor/StringEditorView.h"
#include "ui/editor/TabbarType.h"
#include "ui/shell/BaseWithNavBarViewController.h"
#include "ui/shell/ScreenServices.h"
#include "ui/widgets/ShareDialog.h"

#include <QPointer>
#include <functional>

class QPushButton;
class QParallelAnimationGroup;

namespace copybook {
class FontDetailViewModel;
struct BookConfig;
}  // namespace copybook

namespace copybook::ui {

class ActivityIndicator;
class ContentPreviewView;
class DetailTabbar;
class SettingPanelPresenter;
class SheetEditHistory;

class ExportFlow;
class PaperPdfExport;
class SheetExportTask;
class SheetPrintPreview;

// The screen on which a sheet is made: the preview between the bar and the
// settings tabs. Every control ends in one edit action on the model, whose
// signals the sheet on screen and the undo history follow; the text editor,
// the text library, export and practice start from here.
class FontDetailViewController : public BaseWithNavBarViewController {
    Q_OBJECT
public:
    FontDetailViewController(const HZFont& font, ScreenServices services, EditorServices editor,
                             QWidget* parent = nullptr);
    ~FontDetailViewController() override;

    const HZFont& font() const { return m_font; }
    FontDetailViewModel* viewModel() const { return m_viewModel; }
    ContentPreviewView* contentPreviewView() const { return m_preview; }
    DetailTabbar* tabbar() const { return m_tabbar; }
    QPushButton* modeButton() const { return m_modeButton; }
    QWidget* modeButtonWrapper() const { return m_modeButtonWrapper; }
    ActivityIndicator* indicator() const { return m_indicator; }
    bool isLoaded() const { return m_loaded; }
    bool isFullScreen() const { return m_fullScreen.isFullScreen(); }
    PreviewLayout previewLayout() const;

    // What a panel's report becomes: one action on the model. The sheet on
    // screen and the undo history follow the model's signals.
    void applyFromPanel(const BookActionType& action);
    void applyTextEdit(const StringEditorView::Edit& edit);
    // The colour panel's report by its page's title key: "textColor",
    // "lineColor" or "background"; any other page is ignored.
    void applyColorPage(const QString& page, const QString& hex, double opacity);

    void refreshSheet();
    void tapItem(TabbarType type, QWidget* cell);
    // Shows the tab's setting panel as a bottom sheet over the window.
    void openPanel(TabbarType type, QWidget* cell);
    SettingPanelPresenter* panels() const { return m_panels; }
    SheetEditHistory* editHistory() const { return m_history; }
    void toggleFullScreen(bool animated = true);
    void tapModeButton();
    void chooseExport();
    void exportPDF();
    void exportImage();
    // The sheet on paper: the print preview (Ctrl+P), and "PDF for printing".
    void printSheet();
    void exportPdfForPrinting();
    SheetPrintPreview* printPreview() const;
    PaperPdfExport* paperPdfExport() const { return m_paperPdf; }
    void openTextEditor();
    void openTextLibrary();
    // The export running now, if any.
    SheetExportTask* exportTask() const { return m_exportTask; }
    ShareDialog* shareDialog() const;

    bool handleEscape() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

Q_SIGNALS:
    // Where the practice screen comes in: the mode and the current sheet.
    // With nobody listening the editor says that practice is coming.
    void practiceRequested(ModeType mode, const BookConfig& sheet);

private:
    void applyPinchStep(const PinchZoom::Step& step);
    void layoutContent(bool animated);
    void showPunctuationChoice(QWidget* cell);
    void startPractice(ModeType mode);
    void showPracticeChoice();
    void startExport(int kind, const QString& path);
    void saveImageWithConsent();
    void shareFile(const QString& path);
    double exportScale() const;
    // The sheet as the preview shows it: what every export and print takes.
    SheetExportTask::Request shownSheet() const;

    HZFont m_font;
    ScreenServices m_services;
    EditorServices m_editor;
    FontDetailViewModel* m_viewModel;
    ContentPreviewView* m_preview;
    DetailTabbar* m_tabbar;
    QWidget* m_modeButtonWrapper;
    QPushButton* m_modeButton;
    ActivityIndicator* m_indicator;
    SettingPanelPresenter* m_panels;
    SheetEditHistory* m_history;
    FullScreenToggle m_fullScreen;
    PinchZoom m_pinch;
    bool m_loaded = false;
    SheetExportTask* m_exportTask = nullptr;
    bool m_exportKindIsImage = false;
    PaperPdfExport* m_paperPdf;
    ExportFlow* m_exportFlow;
    QPointer<SheetPrintPreview> m_printPreview;
    QParallelAnimationGroup* m_animation = nullptr;
};

}  // namespace copybook::ui
