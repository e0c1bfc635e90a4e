#pragma once
// Sample text and content meant only for a visual designer. There is no designer for the
// widget views, so the setters do nothing and the getters give nothing: views may carry
// design-time samples that never reach the running program.
#include <QString>
#include <QVariant>

class QWidget;

namespace Vt::Controls
{

class DesignTime
{
public:
    static void SetText(QWidget* element, const QString& value);
    static QString GetText(const QWidget* element);
    static void SetContent(QWidget* element, const QVariant& value);
    static QVariant GetContent(const QWidget* element);
};

} // namespace Vt::Controls
