/*
 * Owns the panels' view models and lends them out by reference, so a reference taken from a getter
 * is good as long as the page lives. The panels in turn work on states reached through the device,
 * which the page keeps alive with its shared pointer. Three of the slots are switched together and
 * hold at most one settings panel between them; the headphone slot is switched on its own and the
 * mic slot stays fixed.
 */
#pragma once
// The operation page of a Halvek station: which panel each of the five slots shows, switched
// as the panels open and close their settings (one notification per slot that changes), and
// the role title, refreshed by the logic state's Role and UnitId reports while the page is
// shown. UI thread only.
#include "devices/halvekfamily/models/IDevice.h"
#include "devices/halvekfamily/viewmodels/IDisplayOptionsVm.h"
#include "devices/halvekfamily/viewmodels/operation/IFunctionVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/GameSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/GameSourceVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/HpOutputVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/HpSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/MicInputVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/TalkOutSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/TalkOutputVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/TeamSettingsVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <memory>

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class FunctionVm : public Vt::Device::ViewModels::Impl::FunctionVm, public virtual Operation::IFunctionVm
{
public:
    // The display options and the navigator outlive the page.
    FunctionVm(std::shared_ptr<Models::IDevice> device, IDisplayOptionsVm& displayOptionsVm,
               Vt::Common::ViewModels::INavigator& navigator);
    ~FunctionVm() override;

    // The number of the view to show in the slot, or 0 when a neighbour's settings panel has
    // emptied it. GameViewType, for one, moves between GameSource, GameMix and 0.
    std::int32_t GameViewType() const override { return m_gameViewType; }
    std::int32_t TeamViewType() const override { return m_teamViewType; }
    std::int32_t MeViewType() const override { return m_meViewType; }
    std::int32_t HpViewType() const override { return m_hpViewType; }
    std::int32_t MicViewType() const override { return m_micViewType; }
    // The getters from here on share their names with the panel classes or stand among such
    // getters. Inside this class the bare name means the method, so the types need their Impl
    // prefix.
    Impl::MicInputVm& MicInputVm() override { return *m_micInputVm; }
    Impl::GameSourceVm& GameSourceVm() override { return *m_gameSourceVm; }
    Impl::TalkOutputVm& TalkOutputVm() override { return *m_talkOutputVm; }
    Impl::GameSettingsVm& GameMixVm() override { return *m_gameMixVm; }
    Impl::TeamSettingsVm& TeamMixVm() override { return *m_teamMixVm; }
    Impl::TalkOutSettingsVm& TalkOutSettingsVm() override { return *m_talkOutSettingsVm; }
    Impl::HpOutputVm& HpOutputVm() override { return *m_hpOutputVm; }
    Impl::HpSettingsVm& HpSettingsVm() override { return *m_hpSettingsVm; }
    std::string RoleTitle() const override;
    // The span owns no data: it is a view of levels stored elsewhere and must not outlive that
    // storage.
    std::span<const std::uint8_t> CaptureMeters() override { return m_deviceState.CaptureMeters(); }
    // The mic panel's fold state.
    IDisplayOptionsVm& DisplayOptionsVm() const { return m_displayOptionsVm; }

    // Opening one of the game, team and talk settings closes the other two, with no CloseSettings
    // call needed in between.
    void OpenGameMix() override;
    void OpenTeamMix() override;
    void OpenTalkSettings() override;
    void OpenHpSettings() override;
    void CloseSettings() override;
    void CloseHpSettings() override;

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    // Takes three triples of new value, slot and property name. The name has to belong to the slot
    // beside it: the compiler cannot tell them apart, and a mix-up would announce a change of the
    // wrong slot.
    void SetSlots(std::int32_t first, std::int32_t& firstSlot, const char* firstName, std::int32_t second,
                  std::int32_t& secondSlot, const char* secondName, std::int32_t third,
                  std::int32_t& thirdSlot, const char* thirdName);
    void OnReport(std::uint8_t code);

    // Declared before the panels so that it is destroyed after them, as they hold references to
    // states that the device keeps.
    std::shared_ptr<Models::IDevice> m_device;
    Models::IDeviceState& m_deviceState;
    IDisplayOptionsVm& m_displayOptionsVm;
    std::unique_ptr<Impl::MicInputVm> m_micInputVm;
    std::unique_ptr<Impl::GameSourceVm> m_gameSourceVm;
    std::unique_ptr<Impl::TalkOutputVm> m_talkOutputVm;
    std::unique_ptr<Impl::GameSettingsVm> m_gameMixVm;
    std::unique_ptr<Impl::TeamSettingsVm> m_teamMixVm;
    std::unique_ptr<Impl::TalkOutSettingsVm> m_talkOutSettingsVm;
    std::unique_ptr<Impl::HpOutputVm> m_hpOutputVm;
    std::unique_ptr<Impl::HpSettingsVm> m_hpSettingsVm;
    std::int32_t m_gameViewType;
    std::int32_t m_teamViewType;
    std::int32_t m_meViewType;
    std::int32_t m_hpViewType;
    // Constant because no Open or Close method touches the mic slot.
    const std::int32_t m_micViewType;
    // Held while the page is shown. Its handler captures this page, so it has to end with the
    // view.
    Vt::Lib::Subscription m_reportSubscription;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
