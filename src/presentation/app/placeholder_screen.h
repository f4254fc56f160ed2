#pragma once

#include <QWidget>

namespace kibu {

// Stands in for a screen that is not built yet: the route's name and path, centred.
class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    PlaceholderScreen(const QString& name, const QString& detail, QWidget* parent = nullptr);
};

} // namespace kibu
