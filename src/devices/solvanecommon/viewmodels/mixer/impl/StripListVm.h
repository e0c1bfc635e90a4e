#pragma once
// What the page's strip lists share: one strip per mixer input, made at once and kept for the
// list's life, of which the displayed ones are listed in input order; the strips' events handed
// on as the list's own; the inputs' channel names followed while loaded. A model's list makes
// its strips and adds its caption. UI thread.
#include "devices/solvanecommon/viewmodels/mixer/IBasicStrip.h"
#include "devices/solvanecommon/viewmodels/mixer/IInputItemVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IStripListVm.h"
#include "devices/solvanecommon/viewmodels/mixer/StripEvent.h"
#include "vt/device/models/IInputInfos.h"
#include "vt/lib/Notifier.h"
#include "vt/lib/SortedObservableCollection.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

template <typename TStrip> class StripListVm : public Vt::Lib::Notifier, public virtual IStripListVm
{
public:
    StripListVm(const StripListVm&) = delete;
    StripListVm& operator=(const StripListVm&) = delete;

    const Vt::Lib::IReadOnlyObservableCollection<IBasicStripVm*>& Strips() const override
    {
        return m_visibleStrips;
    }
    const std::string& Caption() const override { return m_caption; }
    const Vt::Lib::Event<IBasicStrip&, StripEvent>& OnStripEvent() const { return m_onStripEvent; }

    // Displays the input's strip (once) at its place in the list.
    TStrip& ShowStrip(const IInputItemVm& input)
    {
        auto& strip = *m_stripVms.at(input.Index());
        if (!strip.IsDisplayed())
        {
            strip.SetIsDisplayed(true);
            m_visibleStrips.Add(&strip);
        }
        return strip;
    }
    TStrip& HideStrip(std::uint32_t index)
    {
        auto& strip = *m_stripVms.at(index);
        if (strip.IsDisplayed())
        {
            strip.SetIsDisplayed(false);
            m_visibleStrips.Remove(&strip);
        }
        return strip;
    }
    bool IsPassingAudio(std::uint32_t index) const
    {
        return index < m_stripVms.size() && m_stripVms[index]->IsPassingAudio();
    }
    void SetDisplayOptions(std::int32_t options)
    {
        for (const auto& strip : m_stripVms)
            strip->SetDisplayOptions(options);
    }
    void OnViewLoaded()
    {
        m_names = m_inputInfos.OnNameChanged().Subscribe([this](const Vt::Device::Models::NameChangeArgs& e)
                                                         { OnChannelNameChanged(e); });
        for (const auto& strip : m_stripVms)
            strip->OnViewLoaded();
    }
    void OnViewUnloaded()
    {
        m_names.Unsubscribe();
        for (const auto& strip : m_stripVms)
            strip->OnViewUnloaded();
    }

    // Every strip, by input number.
    const std::vector<std::unique_ptr<TStrip>>& AllStrips() const { return m_stripVms; }

protected:
    // make(input number) gives the strip of that input.
    template <typename Make>
    StripListVm(Vt::Device::Models::IInputInfos& infos, std::string caption, Make make)
        : m_inputInfos(infos), m_caption(std::move(caption))
    {
        const auto count = static_cast<std::uint32_t>(std::max(infos.Length(), 0));
        m_stripVms.reserve(count);
        m_stripEvents.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i)
        {
            m_stripVms.push_back(make(i));
            m_stripEvents.push_back(m_stripVms.back()->OnStripEvent().Subscribe(
                [this](IBasicStrip& strip, StripEvent e) { m_onStripEvent.Raise(strip, e); }));
        }
    }

    // A channel name reported while loaded: the strip of that input takes it.
    virtual void OnChannelNameChanged(const Vt::Device::Models::NameChangeArgs& e)
    {
        if (e.channelNum >= 0 && static_cast<std::size_t>(e.channelNum) < m_stripVms.size())
            m_stripVms[static_cast<std::size_t>(e.channelNum)]->SetChannelName(e.name);
    }

    void SetCaption(const std::string& caption) { SetAndNotify(m_caption, caption, cCaptionProperty); }

private:
    Vt::Device::Models::IInputInfos& m_inputInfos;
    std::vector<std::unique_ptr<TStrip>> m_stripVms;
    std::vector<Vt::Lib::Subscription> m_stripEvents;
    Vt::Lib::Event<IBasicStrip&, StripEvent> m_onStripEvent;
    Vt::Lib::SortedObservableCollection<IBasicStripVm*> m_visibleStrips;
    std::string m_caption;
    Vt::Lib::Subscription m_names;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
