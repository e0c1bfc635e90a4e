#pragma once
// The text a tool tip shows the user: a tool tip that looks like markup is read as rich text,
// any other as it is.
#include <QString>
#include <QTextDocumentFragment>

namespace Vt::Controls::Testing
{

inline QString ShownToolTip(const QString& toolTip)
{
    return Qt::mightBeRichText(toolTip) ? QTextDocumentFragment::fromHtml(toolTip).toPlainText() : toolTip;
}

} // namespace Vt::Controls::Testing
