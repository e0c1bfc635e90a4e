/*
 * Holds a strip's state and turns changes to it into property notifications and strip events.
 * Clicks change nothing here: they go out as StripEvents, and the response is left to whoever
 * listens and calls the setters. The box's view type is cached and decided again when the settings
 * open or close, or on a direct call of UpdateViewType.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/BasicStripVm.h"

#include "devices/solvanecommon/viewmodels/DisplayOptions.h"
#include "devices/solvanecommon/viewmodels/ViewType.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

namespace
{

constexpr std::int32_t cNoView = static_cast<std::int32_t>(ViewType::None);

} // namespace

BasicStripVm::BasicStripVm(Vt::Device::Types::StripType type, std::uint32_t position, std::string caption)
    : m_boxViewType(cNoView), m_position(position), m_stripType(type), m_caption(std::move(caption))
{
}

Vt::Common::ViewModels::ViewDescriptor BasicStripVm::BoxViewDescriptor()
{
    // Decided on the first request, because GetStripViewType is pure virtual and cannot be called
    // while this base class is being constructed.
    if (m_boxViewType == cNoView)
        m_boxViewType = GetStripViewType();
    return {m_boxViewType, static_cast<IBasicStripVm*>(this)};
}

void BasicStripVm::Tapped()
{
    Raise(StripEvent::Tapped);
}

void BasicStripVm::SettingsClicked()
{
    Raise(StripEvent::ToggleSettings);
}

void BasicStripVm::Close()
{
    Raise(StripEvent::RequestClose);
}

void BasicStripVm::Raise(StripEvent e)
{
    if (m_isDisplayed)
        m_onStripEvent.Raise(*this, e);
}

void BasicStripVm::SetIsDisplayed(bool isDisplayed)
{
    if (isDisplayed == m_isDisplayed)
        return;
    m_isDisplayed = isDisplayed;
    // Does not go through Raise: when hiding, the flag is already false, so Raise would drop the
    // Closed event.
    m_onStripEvent.Raise(*this, isDisplayed ? StripEvent::Opened : StripEvent::Closed);
}

void BasicStripVm::SetIsHighlit(bool isHighlit)
{
    SetAndNotify(m_isSelected, isHighlit, cIsHighlitProperty);
}

void BasicStripVm::SetIsSettingsOpen(bool isOpen)
{
    if (isOpen == m_isSettingsOpen)
        return;
    // The hook runs after the flag has its new value and before the view is chosen, so what a
    // derived class changes in it can still affect GetStripViewType.
    m_isSettingsOpen = isOpen;
    OnSettingsOpened(isOpen);
    UpdateViewType();
}

void BasicStripVm::SetHasSettings(bool hasSettings)
{
    // Losing the settings while the box is open also closes it; otherwise IsSettingsOpen would
    // stay true on a strip without settings.
    if (SetAndNotify(m_hasSettings, hasSettings, cHasSettingsProperty) && !hasSettings && m_isSettingsOpen)
    {
        m_isSettingsOpen = false;
        OnSettingsOpened(false);
        UpdateViewType();
    }
}

void BasicStripVm::SetDisplayOptions(std::int32_t options)
{
    // Only the Wide bit is read; other options have no effect at this level.
    SetIsWide((options & Bits(DisplayOptions::Wide)) != 0);
}

void BasicStripVm::SetIsWide(bool isWide)
{
    SetAndNotify(m_isWide, isWide, cIsWideProperty);
}

void BasicStripVm::SetIsExpanded(bool isExpanded)
{
    SetAndNotify(m_isExpanded, isExpanded, cIsExpandedProperty);
}

void BasicStripVm::SetName(const std::string& name)
{
    SetAndNotify(m_name, name, cNameProperty);
}

void BasicStripVm::SetTooltip(const std::string& tooltip)
{
    SetAndNotify(m_tooltip, tooltip, cTooltipProperty);
}

void BasicStripVm::SetChannelType(Vt::Device::Types::ChannelType channelType)
{
    SetAndNotify(m_channelType, channelType, cChannelTypeProperty);
}

void BasicStripVm::SetCaption(const std::string& caption)
{
    SetAndNotify(m_caption, caption, cCaptionProperty);
}

void BasicStripVm::UpdateViewType()
{
    const std::int32_t viewType = GetStripViewType();
    if (viewType == m_boxViewType)
        return;
    m_boxViewType = viewType;
    NotifyChanged(cBoxViewDescriptorProperty);
}

void BasicStripVm::OnSettingsOpened(bool)
{
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
