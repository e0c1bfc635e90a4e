/*
 * The setters discard their arguments and the getters return empty values, so no sample is ever
 * stored.
 */
#include "vt/controls/DesignTime.h"

namespace Vt::Controls
{

void DesignTime::SetText(QWidget*, const QString&)
{
}

QString DesignTime::GetText(const QWidget*)
{
    return {};
}

void DesignTime::SetContent(QWidget*, const QVariant&)
{
}

QVariant DesignTime::GetContent(const QWidget*)
{
    return {};
}

} // namespace Vt::Controls
