#include "bottomsheet/BottomSheetView.h"

#include "bottomsheet/BottomSheetGeometry.h"
#include "bottomsheet/DimView.h"
#include "bottomsheet/FrameTicker.h"
#include "bottomsheet/HandleView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>

namespace copybook::ui {

namespace G = BottomSheetGeometry;

namespace {
constexpr double kCornerRadius = 20;
constexpr double kContentTop = HandleView::kTop + HandleView::kHeight + 8;

// Watches the host for size changes: the sheet re-lays itself and springs
// to its current height, as after a rotation.
class ContainerWatcher : public QObject {
public:
    ContainerWatcher(BottomSheetView* sheet, DimView* dim) : QObject(sheet), sheet_(sheet), dim_(dim) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == sheet_->parentWidget()) {
            dim_->setGeometry(sheet_->parentWidget()->rect());
            sheet_->reset();
        }
        return false;
    }

private:
    BottomSheetView* sheet_;
    DimView* dim_;
};
}  // namespace

BottomSheetView::BottomSheetView(QWidget* contentView, BottomSheetParameters parameters,
                                 BottomSheetViewDismissalDelegate* dismissalDelegate,
                                 BottomSheetViewAnimationDelegate* animationDelegate, QWidget* host)
    : QWidget(host),
      contentView_(contentView),
      parameters_(std::move(parameters)),
      dismissalDelegate_(dismissalDelegate),
      animationDelegate_(animationDelegate) {
    if (parameters_.contentHeights.isEmpty()) parameters_.contentHeights = {G::kFitContent};
    setAttribute(Qt::WA_NoSystemBackground);
    if (contentView_) contentView_->setParent(this);
    handleView_ = new HandleView(this);
    connect(handleView_, &QAbstractButton::clicked, this, [this] {
        if (dismissalDelegate_) dismissalDelegate_->dismissBottomSheet(this, DismissAction::tap());
    });
    dimView_ = new DimView(host);
    dimView_->hide();
    hide();
    connect(dimView_, &DimView::tapped, this, &BottomSheetView::handleTap);
    //: Accessibility name of a bottom sheet
    setAccessibleName(qtTrId("bottom_sheet_accessibility_label"));
}

BottomSheetView::~BottomSheetView() {
    if (ticker_) ticker_->stop();
    spring_.setRunningHook({});
    spring_.setCompletion({});
    spring_.clearAnimations();
    delete dimView_.data();  // a sibling in the host, not a child
}

void BottomSheetView::present(QWidget* container, int targetIndex, bool animated,
                              std::function<void(bool)> completion) {
    if (!container || container == container_) return;
    if (targetIndex < 0 || targetIndex >= parameters_.contentHeights.size()) return;
    container_ = container;
    if (dimView_->parentWidget() != container) dimView_->setParent(container);
    dimView_->setGeometry(container->rect());
    if (parentWidget() != container) setParent(container);
    container->installEventFilter(new ContainerWatcher(this, dimView_));

    const double rate = container->screen() ? container->screen()->refreshRate() : 60.0;
    ticker_ = new FrameTicker(rate, this);
    connect(ticker_, &FrameTicker::frame, this, [this](double dt) { spring_.step(dt); });
    spring_.setScale(1.0 / std::max(1.0, container->devicePixelRatioF()));
    spring_.setRunningHook([this](bool running) { running ? ticker_->start() : ticker_->stop(); });
    spring_.clearAnimations();
    spring_.addAnimation([this](const QPointF& p) { onFrame(p); });
    auto once = std::make_shared<std::function<void(bool)>>(std::move(completion));
    spring_.setCompletion([this, once](bool finished) {
        // The presenting completion belongs to the first arrival only.
        if (*once) std::exchange(*once, {})(finished);
        if (animationDelegate_) animationDelegate_->didCompleteBottomSheetAnimation(this, finished);
    });

    layoutContent();
    const double target = offsetForContentHeight(parameters_.contentHeights[targetIndex]);
    if (animated) {
        setOffset(containerHeight());
    } else {
        dimView_->setAlpha(1);
        setOffset(target);
    }
    dimView_->show();
    dimView_->raise();
    show();
    raise();
    currentTargetOffsetIndex_ = int(targetOffsets_.indexOf(target));
    if (currentTargetOffsetIndex_ < 0) currentTargetOffsetIndex_ = 0;
    animateTo(target);
    buildTargets();
}

double BottomSheetView::containerHeight() const { return container_ ? container_->height() : 0; }

// The window stands for the screen: a desktop window is what the user
// sees of the app, whatever the monitor's size.
double BottomSheetView::screenHeight() const { return container_ ? container_->window()->height() : 0; }

double BottomSheetView::visibleHeightOf(double c) const {
    if (c == G::kFitContent) {
        c = 0;
        if (contentView_) {
            const int w = container_ ? container_->width() : contentView_->width();
            c = contentView_->hasHeightForWidth()
                    ? contentView_->heightForWidth(w)
                    : std::max({contentView_->sizeHint().height(), contentView_->minimumSizeHint().height(),
                                contentView_->minimumHeight()});
        }
    }
    return G::visibleHeight(c, parameters_.useSafeAreaInsets ? bottomInset() : 0, screenHeight());
}

double BottomSheetView::offsetForContentHeight(double c) const {
    return G::offsetFor(visibleHeightOf(c), containerHeight());
}

void BottomSheetView::layoutContent() {
    contentHeightConstant_ = 0;
    QList<double> offsets;
    for (double c : parameters_.contentHeights) offsets.append(offsetForContentHeight(c));
    targetOffsets_ = G::sortedOffsets(offsets);
    if (!targetOffsets_.isEmpty())
        contentHeightConstant_ =
            std::max(0.0, containerHeight() - targetOffsets_.first() - G::kHandleStripHeight -
                              (parameters_.useSafeAreaInsets ? bottomInset() : 0));
    applyGeometry();
}

void BottomSheetView::buildTargets() {
    targets_ = G::buildTargets(targetOffsets_, currentTargetOffsetIndex_, containerHeight(),
                               dismissalDelegate_ != nullptr);
}

void BottomSheetView::setOffset(double y) {
    offset_ = y;
    applyGeometry();
}

void BottomSheetView::applyGeometry() {
    if (!container_) return;
    const int w = container_->width();
    const double inset = parameters_.useSafeAreaInsets ? bottomInset() : 0;
    // The sheet's bottom stays on the container's bottom unless that would
    // squeeze the content, as when the sheet slides out.
    const double h =
        std::max(containerHeight() - offset_, G::kHandleStripHeight + contentHeightConstant_ + inset);
    setGeometry(0, int(std::lround(offset_)), w, int(std::lround(h)));
    handleView_->move((w - HandleView::kWidth) / 2, HandleView::kTop);
    if (contentView_) {
        const double ch = parameters_.stretchOnResize
                              ? height() - kContentTop - inset
                              : contentHeightConstant_ - (kContentTop - G::kHandleStripHeight);
        contentView_->setGeometry(0, int(kContentTop), w, std::max(0, int(std::lround(ch))));
    }
    dimView_->setSheetTop(int(std::lround(offset_)));
}

void BottomSheetView::updateDim(double y) {
    if (targetOffsets_.isEmpty()) return;
    if (y <= offset_ && dimView_->alpha() >= 1.0) return;
    dimView_->setAlpha(G::dimAlpha(y, containerHeight(), targetOffsets_.first()));
}

void BottomSheetView::onFrame(const QPointF& point) {
    updateDim(point.y());
    setOffset(point.y());
    if (animationDelegate_) animationDelegate_->didAnimateBottomSheet(this, point);
}

void BottomSheetView::animateTo(double y, const QPointF& velocity) {
    const auto index = targetOffsets_.indexOf(y);
    if (index >= 0) currentTargetOffsetIndex_ = int(index);
    spring_.aim(QPointF(0, offset_), QPointF(0, y), velocity);
    spring_.startAnimation();
}

void BottomSheetView::reset() {
    if (!container_) return;
    layoutContent();
    buildTargets();
    if (currentTargetOffsetIndex_ >= 0 && currentTargetOffsetIndex_ < targetOffsets_.size())
        animateTo(targetOffsets_[currentTargetOffsetIndex_]);
}

void BottomSheetView::reload(const QList<double>& contentHeights, std::optional<int> targetIndex) {
    parameters_.contentHeights = contentHeights.isEmpty() ? QList<double>{G::kFitContent} : contentHeights;
    if (targetIndex) currentTargetOffsetIndex_ = *targetIndex;
    reset();
}

void BottomSheetView::animateOut(const QPointF& velocity, std::function<void(bool)> completion) {
    spring_.setCompletion([this, completion = std::move(completion)](bool finished) {
        if (finished) {
            hide();
            dimView_->hide();
            dimView_->deleteLater();
            deleteLater();
        }
        if (completion) completion(finished);
    });
    spring_.aim(QPointF(0, offset_), QPointF(0, containerHeight()), velocity);
    spring_.startAnimation();
}

bool BottomSheetView::isDimViewHidden() const { return dimView_->isHidden(); }

void BottomSheetView::setDimViewHidden(bool hidden) { dimView_->setVisible(!hidden); }

void BottomSheetView::handleTap() {
    if (dismissalDelegate_) dismissalDelegate_->dismissBottomSheet(this, DismissAction::tap());
}

void BottomSheetView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor window = palette().color(QPalette::Window);
    QColor background = window.lightness() < 128 ? QColor(27, 27, 36) : QColor(Qt::white);
    if (contentView_ && contentView_->autoFillBackground())
        background = contentView_->palette().color(contentView_->backgroundRole());
    // Round the top corners only: a rounded rectangle taller than the sheet.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, width(), height() + kCornerRadius), kCornerRadius, kCornerRadius);
    p.setClipPath(shape);
    p.fillRect(rect(), background);
    p.fillRect(QRectF(0, 0, width(), G::kHandleStripHeight), parameters_.handleBackground.color);
}

void BottomSheetView::mousePressEvent(QMouseEvent* event) {
    if (!container_ || event->button() != Qt::LeftButton) return event->ignore();
    if (parameters_.draggableHeight &&
        event->position().y() > *parameters_.draggableHeight + G::kHandleStripHeight)
        return event->ignore();
    initialOffset_ = offset_;
    pressGlobalY_ = event->globalPosition().y();
    dragClock_.start();
    velocityTracker_.reset();
    velocityTracker_.add(0, event->globalPosition());
    if (spring_.isRunning()) spring_.pauseAnimation();
    watchWindow();
    event->accept();
}

void BottomSheetView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressGlobalY_) return event->ignore();
    if (!(event->buttons() & Qt::LeftButton)) {
        dropPress();
        return event->ignore();
    }
    velocityTracker_.add(dragClock_.elapsed(), event->globalPosition());
    dragTo(event->globalPosition().y());
}

void BottomSheetView::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressGlobalY_) return event->ignore();
    velocityTracker_.add(dragClock_.elapsed(), event->globalPosition());
    endDrag(event->globalPosition().y());
}

void BottomSheetView::dragTo(double globalY) {
    const double f = *initialOffset_ + globalY - *pressGlobalY_;
    const TranslationTarget* target = G::targetFor(targets_, f);
    if (!target) return;
    updateDim(f);
    setOffset(target->translate(f));
}

void BottomSheetView::watchWindow() {
    QWindow* w = window()->windowHandle();
    if (w == pressWindow_) return;
    stopWatchingWindow();
    pressWindow_ = w;
    if (w) w->installEventFilter(this);
}

void BottomSheetView::stopWatchingWindow() {
    if (pressWindow_) pressWindow_->removeEventFilter(this);
    pressWindow_.clear();
}

void BottomSheetView::dropPress() {
    const bool held = pressGlobalY_.has_value();
    initialOffset_.reset();
    pressGlobalY_.reset();
    stopWatchingWindow();
    if (held && container_) reset();
}

bool BottomSheetView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != pressWindow_ || !pressGlobalY_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                velocityTracker_.add(dragClock_.elapsed(), mouse->globalPosition());
                endDrag(mouse->globalPosition().y());
            }
            break;
        }
        case QEvent::MouseButtonPress:
            // A new press: the last one ended where we could not see it.
            dropPress();
            break;
        case QEvent::MouseMove:
            if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) dropPress();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            dropPress();
            break;
        default:
            break;
    }
    return false;  // the window still delivers the event as it would
}

void BottomSheetView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    initialOffset_.reset();
    pressGlobalY_.reset();
    stopWatchingWindow();
}

void BottomSheetView::endDrag(double globalY) {
    const double f = *initialOffset_ + globalY - *pressGlobalY_;
    initialOffset_.reset();
    pressGlobalY_.reset();
    stopWatchingWindow();
    const TranslationTarget* target = G::targetFor(targets_, f);
    if (!target) return reset();
    const QPointF velocity = target->nextVelocity(velocityTracker_.velocity(), f);
    if (target->isBottomTarget() && dismissalDelegate_) {
        dismissalDelegate_->dismissBottomSheet(this, DismissAction::drag(velocity));
        return;
    }
    animateTo(target->targetOffset(), velocity);
    buildTargets();
}

}  // namespace copybook::ui
