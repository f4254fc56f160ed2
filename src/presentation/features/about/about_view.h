#pragma once

#include "core/stream.h"
#include "presentation/features/about/model/about_cubit.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace kibu {

class WindowManager;

// What the about window's buttons do; each may fail, and the view shows the failure briefly.
struct AboutActions {
    std::function<void()> back;
    std::function<QCoro::Task<void>()> visitSite;
    // True once the address is on the clipboard.
    std::function<QCoro::Task<bool>()> shareSite;
};

// The about window: the waving character, the name, the version, a short note, the user's
// history in one line, and the buttons to visit the site, share it and read the licences.
class AboutView : public QWidget {
    Q_OBJECT
public:
    AboutView(std::unique_ptr<AboutCubit> cubit, WindowManager& windowManager, AboutActions actions,
              QWidget* parent = nullptr);
    ~AboutView() override;

    QLabel* versionLine() const { return versionLine_; }
    QLabel* historyLabel() const { return history_; }
    QPushButton* visitButton() const { return visit_; }
    QPushButton* shareButton() const { return share_; }
    QPushButton* acknowledgementsButton() const { return acknowledgements_; }

    // The line under the title: version label and footer, three spaces apart.
    static QString mutedLine(const AboutState& state);
    static QString footer();

private:
    void render(const AboutState& state);
    void visit();
    void share();
    void showAcknowledgements();

    std::unique_ptr<AboutCubit> cubit_;
    AboutActions actions_;
    QLabel* versionLine_;
    QLabel* history_;
    QPushButton* visit_;
    QPushButton* share_;
    QPushButton* acknowledgements_;
    Subscription subscription_;
};

} // namespace kibu
