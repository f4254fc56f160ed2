#pragma once

#include "presentation/common/badge.h"
#include "presentation/common/scaled_box.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace kibu::test {

namespace detail {

// What is wrong with one widget's text in its box, or nothing.
inline QString textFitProblem(const QWidget* w, const QWidget* root) {
    QString text;
    QString problem;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        text = l->text();
        if (text.isEmpty())
            return {};
        if (l->wordWrap()) {
            const int needed = l->heightForWidth(l->width());
            if (l->width() < l->minimumSizeHint().width())
                problem = QStringLiteral("narrower than its longest word (%1 < %2)")
                              .arg(l->width())
                              .arg(l->minimumSizeHint().width());
            else if (l->height() < needed)
                problem = QStringLiteral("lower than its wrapped lines (%1 < %2)")
                              .arg(l->height())
                              .arg(needed);
        } else if (l->width() < l->sizeHint().width()) {
            problem = QStringLiteral("narrower than its one line (%1 < %2)")
                          .arg(l->width())
                          .arg(l->sizeHint().width());
        } else if (l->height() < l->sizeHint().height()) {
            problem = QStringLiteral("lower than its line (%1 < %2)")
                          .arg(l->height())
                          .arg(l->sizeHint().height());
        }
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        text = b->text();
        if (text.isEmpty())
            return {};
        if (b->width() < b->sizeHint().width())
            problem = QStringLiteral("narrower than its text (%1 < %2)")
                          .arg(b->width())
                          .arg(b->sizeHint().width());
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        text = combo->currentText();
        if (text.isEmpty())
            return {};
        if (combo->width() < combo->sizeHint().width())
            problem = QStringLiteral("narrower than its longest choice (%1 < %2)")
                          .arg(combo->width())
                          .arg(combo->sizeHint().width());
    } else if (auto* badge = qobject_cast<const Badge*>(w)) {
        text = badge->text();
        if (badge->width() < badge->sizeHint().width())
            problem = QStringLiteral("narrower than its text (%1 < %2)")
                          .arg(badge->width())
                          .arg(badge->sizeHint().width());
    } else {
        return {};
    }
    // Every box on the way up must hold it; from a scrolling view up, across only.
    bool scrolled = false;
    for (const QWidget* p = w->parentWidget(); problem.isEmpty() && p; p = p->parentWidget()) {
        const QRect box(w->mapTo(p, QPoint(0, 0)), w->size());
        auto* area = p->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(p->parentWidget())
                                       : nullptr;
        scrolled = scrolled || (area && area->viewport() == p);
        const bool held = scrolled ? box.left() >= 0 && box.right() <= p->rect().right()
                                   : p->rect().contains(box);
        if (!held)
            problem = QStringLiteral("reaches outside %1 (%2,%3 %4x%5 in %6x%7)")
                          .arg(QString::fromLatin1(p->metaObject()->className()))
                          .arg(box.x())
                          .arg(box.y())
                          .arg(box.width())
                          .arg(box.height())
                          .arg(p->width())
                          .arg(p->height());
        if (p == root)
            break;
    }
    if (problem.isEmpty())
        return {};
    return QStringLiteral("\"%1\" (%2): %3")
        .arg(text, QString::fromLatin1(w->metaObject()->className()), problem);
}

inline void collectTextFitProblems(const QWidget* root, QStringList& out) {
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root))
            continue;
        // A box that scales its content holds it in a widget of its own, outside this tree.
        if (auto* box = qobject_cast<const ScaledBox*>(w); box && box->content())
            collectTextFitProblems(box->content()->parentWidget(), out);
        const QString problem = textFitProblem(w, root);
        if (!problem.isEmpty())
            out << problem;
    }
}

} // namespace detail

// The texts of visible labels, buttons, drop-down lists and badges under root that their boxes
// cut, each with what is wrong: a one-line label, a button or a list narrower than its text, a
// wrapped label lower than its lines or narrower than its longest word, or a box reaching outside
// a parent (across only where the parent scrolls). Widgets inside scaling boxes are read at their
// own, unscaled size.
inline QStringList cutTexts(const QWidget* root) {
    QStringList cut;
    detail::collectTextFitProblems(root, cut);
    return cut;
}

} // namespace kibu::test
