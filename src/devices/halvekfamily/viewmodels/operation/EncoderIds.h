#pragma once
// The three encoders in their panels' order, and a control's id read as one.
#include "devices/halvekfamily/Types.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Devices::HalvekFamily::ViewModels::Operation
{

struct EncoderIds
{
    EncoderIds() = delete;

    static constexpr std::array<Types::EncoderId, 3> cAll{Types::EncoderId::Game, Types::EncoderId::Team,
                                                          Types::EncoderId::Me};

    // Nothing for an id that names no encoder.
    static constexpr std::optional<Types::EncoderId> FromId(std::int32_t id)
    {
        if (id < 0 || id >= static_cast<std::int32_t>(cAll.size()))
            return std::nullopt;
        return static_cast<Types::EncoderId>(id);
    }
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
