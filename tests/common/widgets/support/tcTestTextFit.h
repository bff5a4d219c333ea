/*
 * Resizes a window, measures it and prints what does not fit to standard output. fitModal() waits
 * for a dialog to open and passes it to fitWindow(), which goes through the sizes and calls
 * printFit() for each size and page. printFit() lets the layouts settle and runs check(), which
 * visits the shown widgets and hands each to checkText() and checkChildren(); both add their
 * findings to one list. No state is kept between calls. The window has to be visible and a
 * QApplication has to exist, as hidden widgets are skipped and the measures come from the live
 * style.
 */
#pragma once

// Finds texts a window cuts: a label, button, check box, radio button,
// group box title or tab whose text does not fit the rectangle it is drawn
// in (font metrics against the contents rectangle), two visible sibling
// widgets that overlap, and a widget that reaches out of its parent.
// Header only: the program drivers and the gallery use it.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QCheckBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>
#include <cstdio>
#include <functional>
#include <QToolButton>

namespace Vek {

class tcTestTextFit
{
public:
    struct Problem
    {
        QString widget; // where: class, object name and text of the widget and its parents
        // What is wrong, with the measured numbers, for example "text cut: needs 80x16, has
        // 60x16".
        QString reason;
    };

    // Walks the whole tree below the root. If the root is hidden, the list comes back empty,
    // because nothing inside it counts as shown.
    static QList<Problem> check(QWidget* pRoot)
    {
        QList<Problem> problems;
        // findChildren() goes down all levels but leaves out the widget it is called on, so the
        // root is put in front.
        QList<QWidget*> widgets = pRoot->findChildren<QWidget*>();
        widgets.prepend(pRoot);
        for (QWidget* widget : widgets) {
            // Leaves out pages of a stack that are not on top, as well as dialogs that merely have
            // a parent in this window.
            if (!shown(widget, pRoot))
                continue;
            checkText(widget, problems);
            checkChildren(widget, pRoot, problems);
        }
        return problems;
    }

    // "QGroupBox 'Versions' > QLabel 'Hardware:'"
    static QString describe(const QWidget* pWidget, const QWidget* pRoot)
    {
        QStringList parts;
        // Goes from the widget up to its parents and puts each part in front, so the outermost
        // ends up first. The root is included, and four parts are the limit, to keep the line
        // readable in deep layouts.
        for (const QWidget* widget = pWidget; widget; widget = widget->parentWidget()) {
            QString part = QString::fromLatin1(widget->metaObject()->className());
            // Names that begin with "qt_" are set by Qt on its inner widgets and would say nothing
            // to the reader.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
                part += QLatin1Char('#') + widget->objectName();
            const QString shown = text(widget);
            // Line breaks become spaces because each problem has to stay on one line of output;
            // long texts are cut at 40 characters.
            if (!shown.isEmpty())
                part += QStringLiteral(" '%1'").arg(shown.left(40).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            parts.prepend(part);
            if (widget == pRoot || parts.size() >= 4)
                break;
        }
        return parts.join(QStringLiteral(" > "));
    }

    // For the program drivers: one line per window and size checked
    // ("driver: fit-window=<window>|<size>") and per problem ("driver:
    // fit=<window>|<size>|<widget>|<reason>").
    // The screens the windows must fit, less a 40 pixel panel: 1366x768
    // and 1280x720; the last is the smallest.
    static QList<QSize> screens() { return {QSize(1366, 728), QSize(1280, 680)}; }
    // Relies on the order of screens(): the smallest has to stay last, or fitWindow() would
    // compare the minimum size with the wrong one.
    static QSize screen() { return screens().constLast(); }

    // The fit-window line is printed even when there are no problems, so the output tells a window
    // that fits from one that was not checked.
    static void printFit(const QString& rWindow, const QString& rSize, QWidget* pWindow)
    {
        // Nested layouts settle one level per pass.
        for (int pass = 0; pass < 4; ++pass) {
            // Delivers the pending layout requests first, then the resize events they cause. A
            // resized child may post a request of its own, which the next pass picks up; measuring
            // earlier would report sizes that are about to change.
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
        std::printf("driver: fit-window=%s|%s\n", qPrintable(rWindow), qPrintable(rSize));
        for (const Problem& problem : check(pWindow))
            std::printf("driver: fit=%s|%s|%s|%s\n", qPrintable(rWindow), qPrintable(rSize), qPrintable(problem.widget),
                        qPrintable(problem.reason));
        // Output to a pipe is buffered, so it is flushed here to get out even if the program ends
        // abruptly later.
        std::fflush(stdout);
    }

    static QString sizeText(const QSize& rSize)
    {
        return QStringLiteral("%1x%2").arg(rSize.width()).arg(rSize.height());
    }

    // A window at its minimum size and at the size it takes on each screen:
    // the whole screen for the main window, its own size within the screen for
    // a dialog. pPages shows each page in turn and names it.
    static void fitWindow(QWidget* pWindow, const QString& rName, bool bFillScreen,
                   const std::function<void(const std::function<void(const QString&)>&)>& rPages = {})
    {
        // Kept because the window is about to be shrunk: the dialog sizes below are worked out
        // from it, and it is restored at the end.
        const QSize opened = pWindow->size();
        // Without pages the window is checked once. With them, the caller's function shows one
        // page after another and calls back with its name, which is added to the window's name.
        // The callback refers to local variables, so it must be called before that function
        // returns and not stored.
        auto each = [&](const QString& rSize) {
            if (!rPages) {
                printFit(rName, rSize, pWindow);
                return;
            }
            rPages([&](const QString& rPage) { printFit(rName + QLatin1Char(' ') + rPage, rSize, pWindow); });
        };
        // Qt does not shrink a window below its minimum size, so asking for 1x1 and reading the
        // size back gives the real minimum, including what the layout demands.
        pWindow->resize(1, 1);
        QApplication::processEvents();
        const QSize minimum = pWindow->size();
        // Compared with the smallest screen: a minimum of 1300x600 is reported because 1300 is
        // more than 1280, although it would fit the larger one.
        if (minimum.width() > screen().width() || minimum.height() > screen().height())
            std::printf("driver: fit=%s|minimum %s|%s|larger than the screen %s\n", qPrintable(rName),
                        qPrintable(sizeText(minimum)), qPrintable(rName), qPrintable(sizeText(screen())));
        each(QStringLiteral("minimum ") + sizeText(minimum));
        for (const QSize& screen : screens()) {
            // A dialog takes the larger of its opened size and its size hint, cut to the screen.
            // Opened at 400x300 with a hint of 500x250 it becomes 500x300; opened at 1500x700 it
            // is cut to 1366x700 on the first screen.
            const QSize onScreen = bFillScreen ? screen : opened.expandedTo(pWindow->sizeHint()).boundedTo(screen);
            pWindow->resize(onScreen);
            QApplication::processEvents();
            // Prints the size the window really has, which is larger than the one asked for if its
            // minimum does not allow less.
            each(QStringLiteral("screen ") + sizeText(pWindow->size()));
        }
        pWindow->resize(opened);
    }

    // Opens a modal dialog as its caller does and checks it while it is open.
    static void fitModal(const QString& rName, const std::function<void()>& rOpen)
    {
        // The timer has to be set before rOpen(), which blocks for as long as the dialog runs. The
        // dialog's own event loop then fires it, so the check runs while the dialog is open. The
        // name is captured by value because the timer may outlast this call.
        QTimer::singleShot(0, [rName] {
            QWidget* modal = QApplication::activeModalWidget();
            // Reached when the event loop runs without a modal window, for instance because the
            // caller showed none. The line has the same four fields as the other problems.
            if (!modal) {
                std::printf("driver: fit=%s|-|-|did not open\n", qPrintable(rName));
                return;
            }
            fitWindow(modal, rName, false);
            // Ends the dialog's event loop so that rOpen() can return; without it the driver would
            // hang here. reject() makes the caller see a cancelled dialog.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        rOpen();
    }


private:
    // The root is usually a window itself and would fail the isWindow() test, so it is handled
    // first. Other windows are left out because they are not laid out inside their parent.
    static bool shown(const QWidget* pWidget, const QWidget* pRoot)
    {
        if (pWidget == pRoot)
            return pWidget->isVisible();
        return !pWidget->isWindow() && pWidget->isVisibleTo(pRoot) && pWidget->isVisible();
    }

    static QString text(const QWidget* pWidget)
    {
        if (auto* label = qobject_cast<const QLabel*>(pWidget))
            return label->text();
        // QAbstractButton covers push buttons, tool buttons, check boxes and radio buttons in one
        // go.
        if (auto* button = qobject_cast<const QAbstractButton*>(pWidget))
            return button->text();
        if (auto* box = qobject_cast<const QGroupBox*>(pWidget))
            return box->title();
        return QString();
    }

    // Gives the text as it is drawn: "Save && &Exit" becomes "Save & Exit". Doubled ampersands are
    // parked as a control character first; removing the single ones straight away would take the
    // real ones too.
    static QString plain(QString text)
    {
        // A single '&' marks a mnemonic and is not drawn.
        text.replace(QLatin1String("&&"), QString(QChar(0x1)));
        text.remove(QLatin1Char('&'));
        text.replace(QChar(0x1), QLatin1Char('&'));
        return text;
    }

    // The place is described up to the widget's own window, whatever root the check began with.
    static void add(QList<Problem>& rProblems, const QWidget* pWidget, const QString& rReason)
    {
        rProblems.append({describe(pWidget, pWidget->window()), rReason});
    }

    static QString sizes(const QSize& rNeeded, const QSize& rHas)
    {
        return QStringLiteral("needs %1x%2, has %3x%4")
                .arg(rNeeded.width())
                .arg(rNeeded.height())
                .arg(rHas.width())
                .arg(rHas.height());
    }

    // Takes the first widget type that matches and compares the room its text needs with the room
    // the style leaves for it. Types without a branch here, such as line edits, are not checked.
    static void checkText(QWidget* pWidget, QList<Problem>& rProblems)
    {
        const QFontMetrics metrics(pWidget->font());
        // The two eliding label classes are recognised by name, so this header does not need
        // theirs. Labels that show a picture are left out too, having no text to measure.
        if (auto* label = qobject_cast<QLabel*>(pWidget)) {
            // A label that cuts its text to its width with "..." fits by
            // design (device names).
            if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()
                || label->inherits("Vek::tcLabelElided") || label->inherits("Vek::klControlElidedLabel"))
                return;
            // contentsRect() already leaves out the frame but not the label's margin, which is
            // taken off on all four sides here.
            const int margin = label->margin();
            const QRect contents = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            QSize needed;
            // AutoText leaves the choice to the content, so the same Qt function that recognises
            // rich text is asked here. Measured as plain text, the tags would count as characters.
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (rich) {
                // Lays the text out again as the label would. The document's own margin is set to
                // 0, as it would otherwise add to the needed size.
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(label->text());
                // The width has to be set before measuring, because the height depends on where
                // the lines break. The ideal width can still be larger than this if a single word
                // does not fit.
                if (label->wordWrap())
                    document.setTextWidth(contents.width());
                needed = QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
            } else if (label->wordWrap()) {
                // The rectangle is as wide as the label but practically without a limit in height,
                // so the result shows how tall the wrapped text gets.
                needed = metrics.boundingRect(QRect(0, 0, contents.width(), 100000), Qt::TextWordWrap, label->text()).size();
            } else {
                // Measures without wrapping but respects line breaks in the text.
                needed = metrics.size(0, label->text());
            }
            // One pixel of height is let through, none of width: a text 17 high passes in 16, one
            // of 18 is reported.
            if (needed.width() > contents.width() || needed.height() > contents.height() + 1)
                add(rProblems, pWidget, QStringLiteral("text cut: ") + sizes(needed, contents.size()));
            return;
        }
        if (auto* button = qobject_cast<QPushButton*>(pWidget)) {
            if (button->text().isEmpty())
                return;
            // The style works out the contents from an option, as it does for painting. It is
            // filled by hand because the button's own initStyleOption() is protected.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            if (button->isFlat())
                option.features |= QStyleOptionButton::Flat;
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // With TextShowMnemonic the '&' of a mnemonic is not counted. An icon adds its width
            // and a gap of 4: a text 60 wide with a 16 pixel icon needs 80.
            QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
            if (!button->icon().isNull())
                needed.rwidth() += button->iconSize().width() + 4;
            if (needed.width() > contents.width() || needed.height() > contents.height() + 1)
                add(rProblems, pWidget, QStringLiteral("text cut: ") + sizes(needed, contents.size()));
            return;
        }
        if (qobject_cast<QCheckBox*>(pWidget) || qobject_cast<QRadioButton*>(pWidget)) {
            // Either type derives from QAbstractButton, so the cast holds for both and they can
            // share the code below.
            auto* button = static_cast<QAbstractButton*>(pWidget);
            if (button->text().isEmpty())
                return;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const bool check = qobject_cast<QCheckBox*>(pWidget);
            const QRect contents = button->style()->subElementRect(
                    check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
            QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
            if (!button->icon().isNull())
                needed.rwidth() += button->iconSize().width() + 4;
            // The contents are the part beside the indicator. They may be wide enough for the text
            // and still reach past the button's right edge, hence the third condition.
            if (needed.width() > contents.width() || needed.height() > contents.height() + 1
                || contents.right() > button->rect().right())
                add(rProblems, pWidget, QStringLiteral("text cut: ") + sizes(needed, contents.size()));
            return;
        }
        // A button that shows its icon alone draws no text, so there is nothing to cut. Further
        // down, sizeHint() is called on QToolButton by name, which passes over a subclass that
        // returns a size of its own.
        if (auto* button = qobject_cast<QToolButton*>(pWidget)) {
            if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
            // The style's size for text and icon; a few pixels less in
            // height only thin the padding around a one-line text.
            const QSize needed = button->QToolButton::sizeHint();
            // In a button 24 high, a needed height of 28 passes and 29 is reported. The width has
            // no such allowance.
            if (needed.width() > button->width() || needed.height() > button->height() + 4)
                add(rProblems, pWidget, QStringLiteral("text cut: ") + sizes(needed, button->size()));
            return;
        }
        if (auto* box = qobject_cast<QGroupBox*>(pWidget)) {
            if (box->title().isEmpty())
                return;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.lineWidth = 1;
            option.midLineWidth = 0;
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            // The check box takes room in the title line and moves the title, so the style has to
            // know about it.
            if (box->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect label =
                    box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // horizontalAdvance() counts every character, so the mnemonic's '&' is removed first.
            // The title is cut if its rectangle is too narrow or sticks out of the box on either
            // side.
            const int needed = metrics.horizontalAdvance(plain(box->title()));
            if (label.width() < needed || label.left() < 0 || label.right() > box->rect().right())
                add(rProblems, pWidget,
                    QStringLiteral("title cut: needs %1, has %2 to %3 of %4")
                            .arg(needed)
                            .arg(label.left())
                            .arg(label.right())
                            .arg(box->width()));
            return;
        }
        if (auto* bar = qobject_cast<QTabBar*>(pWidget)) {
            // Unlike the branches above, this one can add several problems for one widget, and two
            // for the same tab: text cut and tab out of the bar.
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
                    continue;
                // The text rectangle the style draws the tab's text in (along
                // the tab, for tabs on the side).
                // Made from the bar's public state: a cast to reach its
                // protected initStyleOption would be undefined.
                QStyleOptionTab option;
                option.initFrom(bar);
                // The shape tells the style which way the tabs run, and with that how the text
                // rectangle lies.
                option.shape = bar->shape();
                option.rect = bar->tabRect(i);
                option.text = bar->tabText(i);
                option.icon = bar->tabIcon(i);
                option.iconSize = bar->iconSize();
                option.documentMode = bar->documentMode();
                const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
                const int needed = metrics.horizontalAdvance(plain(bar->tabText(i)));
                const bool vertical = option.shape == QTabBar::RoundedEast || option.shape == QTabBar::RoundedWest
                    || option.shape == QTabBar::TriangularEast || option.shape == QTabBar::TriangularWest;
                // The text of a side tab runs along the bar, so its room is the longer side of the
                // rectangle, whichever way round the style gives it.
                const int has = vertical ? qMax(text.width(), text.height()) : text.width();
                if (needed > has)
                    add(rProblems, pWidget,
                        QStringLiteral("tab '%1' cut: needs %2, has %3").arg(bar->tabText(i)).arg(needed).arg(has));
                // Along the bar: a tab past its end is hidden.
                const QRect tab = bar->tabRect(i);
                // QRect::right() and bottom() are the last pixel inside. In a bar 200 wide, a tab
                // that ends at 199 is still in and one that ends at 200 is past.
                const bool past = vertical ? tab.top() < 0 || tab.bottom() > bar->height() - 1
                                           : tab.left() < 0 || tab.right() > bar->width() - 1;
                if (past)
                    add(rProblems, pWidget,
                        QStringLiteral("tab '%1' past the end of its bar: %2,%3 %4x%5 in %6x%7")
                                .arg(bar->tabText(i))
                                .arg(tab.x())
                                .arg(tab.y())
                                .arg(tab.width())
                                .arg(tab.height())
                                .arg(bar->width())
                                .arg(bar->height()));
            }
        }
    }

    // Helpers that are meant to lie on top of other widgets and would be reported as overlapping
    // them.
    static bool overlay(const QWidget* pWidget)
    {
        return qobject_cast<const QRubberBand*>(pWidget) || qobject_cast<const QSizeGrip*>(pWidget)
            || qobject_cast<const QFocusFrame*>(pWidget);
    }

    // Looks at direct children alone; deeper levels have their turn when check() gets to their own
    // parent.
    static void checkChildren(QWidget* pParent, QWidget* pRoot, QList<Problem>& rProblems)
    {
        // A scroll area's viewport shows part of a larger widget on purpose;
        // a tab bar places its own scroll buttons over the tabs; a tab
        // widget's style may lay its pane a pixel under the tabs.
        auto* area = qobject_cast<QAbstractScrollArea*>(pParent->parentWidget());
        // The viewport is compared because a scroll area has other children, such as its scroll
        // bars, and these are still checked. With no parent the cast gives null and the test is
        // skipped.
        if ((area && area->viewport() == pParent) || qobject_cast<QTabBar*>(pParent)
            || qobject_cast<QTabWidget*>(pParent))
            return;
        QList<QWidget*> children;
        for (QObject* object : pParent->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Widgets without an area can't cover or leave anything, so they are dropped with the
            // hidden ones and the overlays.
            if (child && shown(child, pRoot) && !overlay(child) && !child->size().isEmpty())
                children.append(child);
        }
        for (int i = 0; i < children.size(); ++i) {
            QWidget* child = children.at(i);
            // Both rectangles are in the parent's coordinates. In a parent 100 wide, a child at x
            // 90 that is 20 wide ends at 109 and is reported.
            if (!pParent->rect().contains(child->geometry()))
                add(rProblems, child,
                    QStringLiteral("out of its parent: %1,%2 %3x%4 in %5x%6")
                            .arg(child->x())
                            .arg(child->y())
                            .arg(child->width())
                            .arg(child->height())
                            .arg(pParent->width())
                            .arg(pParent->height()));
            // Starting after i compares each pair once and never a widget with itself; the problem
            // is listed under the earlier child.
            for (int j = i + 1; j < children.size(); ++j) {
                // Neighbours that merely touch have no common pixels: 0 to 49 and 50 to 99 give an
                // empty rectangle. The other widget is described with itself as root, which leaves
                // its parents out of the line.
                const QRect both = child->geometry().intersected(children.at(j)->geometry());
                if (both.width() > 0 && both.height() > 0)
                    add(rProblems, child,
                        QStringLiteral("overlaps %1 by %2x%3")
                                .arg(describe(children.at(j), children.at(j)))
                                .arg(both.width())
                                .arg(both.height()));
            }
        }
    }
};

} // namespace Vek
