/*
 * Gives derived strips their common state behind two interfaces, IBasicStripVm and IBasicStrip.
 * Getters return plain fields, while most public setters compare with the stored value and notify
 * only on a change. A derived class supplies GetStripViewType to pick the box's view, and can
 * override OnSettingsOpened to react before that pick is made. The protected setters write their
 * field silently, so they belong to construction or to callers that announce the change
 * themselves.
 */
#pragma once
// What every strip of the mixer page shares: its frame's properties, whether it is displayed,
// its settings box and its events. A strip that is not displayed raises no events; showing and
// hiding it raises Opened and Closed once per change. UI thread.
#include "devices/solvanecommon/viewmodels/mixer/IBasicStrip.h"
#include "devices/solvanecommon/viewmodels/mixer/IBasicStripVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class BasicStripVm : public Vt::Lib::Notifier, public virtual IBasicStripVm, public virtual IBasicStrip
{
public:
    // Box descriptors and strip events hand out this object's address, so a strip has to stay in
    // place for as long as they are used.
    BasicStripVm(const BasicStripVm&) = delete;
    BasicStripVm& operator=(const BasicStripVm&) = delete;

    std::uint32_t Position() const override { return m_position; }
    Vt::Device::Types::StripType StripType() const override { return m_stripType; }
    Vt::Device::Types::ChannelType ChannelType() const override { return m_channelType; }
    Vt::Common::ViewModels::ViewDescriptor BoxViewDescriptor() override;
    const std::string& Caption() const override { return m_caption; }
    const std::string& TypeId() const override { return m_typeId; }
    const std::string& Name() const override { return m_name; }
    const std::string& Tooltip() const override { return m_tooltip; }
    bool IsWide() const override { return m_isWide; }
    bool IsHighlit() const override { return m_isSelected; }
    bool IsExpanded() const override { return m_isExpanded; }
    bool HasSettings() const override { return m_hasSettings; }
    bool CanClose() const override { return m_canClose; }
    void Tapped() override;
    void SettingsClicked() override;
    void Close() override;

    void SetIsHighlit(bool isHighlit) override;
    bool IsSettingsOpen() const override { return m_isSettingsOpen; }
    void SetIsSettingsOpen(bool isOpen) override;
    void SetDisplayOptions(std::int32_t options) override;
    const Vt::Lib::Event<IBasicStrip&, StripEvent>& OnStripEvent() const override { return m_onStripEvent; }

    bool IsDisplayed() const { return m_isDisplayed; }
    // Stores the flag before raising the event, so a listener that asks IsDisplayed sees the new
    // state. Repeating the current value raises nothing.
    void SetIsDisplayed(bool isDisplayed);
    void SetHasSettings(bool hasSettings);
    void SetIsWide(bool isWide);
    void SetIsExpanded(bool isExpanded);
    void SetName(const std::string& name);
    void SetTooltip(const std::string& tooltip);
    void SetChannelType(Vt::Device::Types::ChannelType channelType);
    void SetCaption(const std::string& caption);
    // Re-decides the box's view; raises "BoxViewDescriptor" when it changed.
    void UpdateViewType();

protected:
    BasicStripVm(Vt::Device::Types::StripType type, std::uint32_t position, std::string caption);

    // Called with the new state when the settings open or close, including when
    // SetHasSettings(false) forces an open box shut. The base version does nothing, so an override
    // need not call it.
    virtual void OnSettingsOpened(bool isOpen);
    // Must return the view that fits the current state, since the result is compared with the
    // cached one to decide whether to notify.
    virtual std::int32_t GetStripViewType() const = 0;

    // Raises no notification: a view that has already read the position keeps the old one.
    void SetPosition(std::uint32_t position) { m_position = position; }
    void SetStripType(Vt::Device::Types::StripType type) { m_stripType = type; }
    // At construction, before anyone listens.
    void InitDisplayed(bool isDisplayed) { m_isDisplayed = isDisplayed; }
    void InitCloseable(bool canClose) { m_canClose = canClose; }

private:
    void Raise(StripEvent e);

    Vt::Lib::Event<IBasicStrip&, StripEvent> m_onStripEvent;
    bool m_isDisplayed = false;
    // Stays ViewType::None until the descriptor is first requested or UpdateViewType runs.
    std::int32_t m_boxViewType;
    std::uint32_t m_position;
    Vt::Device::Types::StripType m_stripType;
    std::string m_caption;
    Vt::Device::Types::ChannelType m_channelType = Vt::Device::Types::ChannelType::Aes3;
    std::string m_typeId;
    std::string m_name;
    std::string m_tooltip;
    // Backs IsHighlit, not a separate selection state.
    bool m_isSelected = false;
    bool m_isExpanded = false;
    bool m_isWide = false;
    bool m_canClose = false;
    bool m_hasSettings = false;
    bool m_isSettingsOpen = false;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
