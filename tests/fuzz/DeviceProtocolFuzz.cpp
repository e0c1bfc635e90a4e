// Fuzz entry for what a device can send: datagrams through the packet check and the duplicate
// rule, status packets through the status receiver, multi-packet blocks through reassembly and
// report blocks through the device state and its names and unit parsers.
//
// Input: five setup bytes, then datagrams, each a 2-byte little-endian length and its bytes.
//   0: bit 0 legacy framing, bit 1 Uhip part sizes, bit 2 legacy channel names, bit 3 a
//      demonstration device, which also takes each datagram's bytes as an applied preset's data
//      (what an imported preset file brings); bits 4-7 the device model (0, or beyond the
//      table: the framework's own state over bytes 1-4; n: cModels[n - 1], a module's device,
//      which brings its own sizes and framing, checked after every datagram and, where its
//      row says, once after the last)
//   1: number of model report types (mod 16)   2: model status block size
//   3, 4: Dante receive and transmit channels (mod 9)
#include "CorlaFuzzModels.h"
#include "FuzzModel.h"
#include "HalvekFuzzModels.h"
#include "OrvikFuzzModels.h"
#include "SolvaneFuzzModels.h"
#include "TarnDFuzzModels.h"
#include "vt/device/models/DeviceInfo.h"
#include "vt/device/models/impl/CommandSender.h"
#include "vt/device/models/impl/Device.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/models/impl/DeviceState.h"
#include "vt/products/IProductInfo.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace
{

using namespace Vt::Device::Models;
using Vt::Products::HipType;

// The modules' device models the setup byte picks, numbered from 1.
const Fuzz::FuzzModel cModels[] = {
    Fuzz::Halvek::cHalvek16,  Fuzz::Halvek::cHalvek8, Fuzz::Halvek::cHalvekMx,   Fuzz::Corla::cCorlaLegacy,
    Fuzz::Corla::cCorla,      Fuzz::Corla::cCorlaB,   Fuzz::Solvane::cSolvane5,  Fuzz::Solvane::cSolvane4,
    Fuzz::Solvane::cSolvane3, Fuzz::TarnD::cTarnD,    Fuzz::TarnD::cTarnDLegacy, Fuzz::Orvik::cOrvik,
};

class Product final : public Vt::Products::IProductInfo
{
public:
    explicit Product(Vt::Products::HipType hip, std::uint32_t productId = 1)
        : m_hip(hip), m_productId(productId)
    {
    }
    std::uint32_t ProductId() const override { return m_productId; }
    const std::string& ProductName() const override { return m_text; }
    Vt::Products::HipType HipType() const override { return m_hip; }
    std::uint32_t MinFirmwareVersion() const override { return 0; }
    std::uint32_t MaxProtocolVersion() const override { return 0; }
    std::uint32_t PresetVersion() const override { return 0; }
    std::uint32_t FlashBase() const override { return 0; }
    std::uint32_t MaxProgramSize() const override { return 0; }
    std::uint32_t DntVersion() const override { return 0; }
    const std::string& DntPath() const override { return m_text; }
    std::uint32_t DfuVersion() const override { return 0; }
    const std::string& DfuPath() const override { return m_text; }
    std::uint32_t Dfu2Version() const override { return 0; }
    const std::string& Dfu2Path() const override { return m_text; }

private:
    Vt::Products::HipType m_hip;
    std::uint32_t m_productId;
    std::string m_text;
};

class Receiver final : public Impl::StatusReceiver
{
public:
    Receiver(std::int32_t size, std::int32_t reports) : StatusReceiver(size, reports) {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return 0;
    const bool legacy = (data[0] & 1) != 0;
    const HipType hip = (data[0] & 2) != 0 ? HipType::Uhip : HipType::Bhip;
    const bool legacyNames = (data[0] & 4) != 0;
    const bool demonstration = (data[0] & 8) != 0;
    const std::size_t modelNumber = data[0] >> 4;
    const Fuzz::FuzzModel* model =
        modelNumber >= 1 && modelNumber <= std::size(cModels) ? &cModels[modelNumber - 1] : nullptr;
    auto identity = std::make_shared<Impl::DeviceIdentity>(
        1, "fuzz", std::make_shared<Product>(hip, model ? model->productId : 1), Vt::Common::Endpoint(),
        Vt::Common::Endpoint(), demonstration);
    // A module's device (no hub: it never sends), or the framework's own state.
    std::shared_ptr<Impl::Device> device = model ? model->make(identity) : nullptr;
    if (!device)
    {
        auto info = std::make_shared<DeviceInfo>(
            identity, data[3] % 9u, data[4] % 9u, std::vector<Vt::Device::Types::AdcFilter>{},
            std::vector<Vt::Device::Types::DacFilter>{}, std::vector<Vt::Device::Types::Srate>{},
            std::vector<Vt::Device::Types::ClockSource>{}, legacy, legacyNames);
        auto state =
            std::make_unique<Impl::DeviceState>(std::make_unique<Receiver>(data[2], data[1] % 16), *info);
        device = std::make_shared<Impl::Device>(std::make_unique<Impl::CommandSender>(), std::move(state),
                                                std::move(info));
    }
    Impl::DeviceState& state = device->DeviceState();
    // The device's own transport, without a hub: what the hub hands it reaches its status
    // receiver and its state's reports as in the running program.
    auto& transport = device->Transport();

    std::size_t pos = 5;
    Vt::Lib::NativeBuffer buffer(1500);
    while (size - pos >= 2)
    {
        const std::size_t n = std::min<std::size_t>(data[pos] | (data[pos + 1] << 8), size - pos - 2);
        pos += 2;
        buffer.Clear();
        const std::size_t take = std::min<std::size_t>(n, buffer.Capacity());
        std::copy(data + pos, data + pos + take, buffer.Bytes().begin());
        buffer.Produce(static_cast<std::uint32_t>(take));
        transport.ParseDatagram(buffer.GetReader());
        if (demonstration)
            state.DeserialisePreset(std::span<const std::uint8_t>(data + pos, n));
        if (model)
            model->check(*device);
        pos += n;
    }
    if (model && model->finish)
        model->finish(*device);
    return 0;
}
