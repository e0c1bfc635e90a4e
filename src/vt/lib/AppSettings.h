#pragma once
// The process-wide store of the user's preferences. Everybody reads with AppSettings::Get;
// writing goes only through the one ISetter that Initialise hands out once at start-up.
// Owners register each key with a default (and a range or a list of valid values) before
// anything reads it; a stored value survives registration only when it has exactly the
// registered type and lies in the allowed set. Every real change raises OnChanged(key).
//
// Value types: std::int32_t, std::uint32_t, std::uint16_t, bool, double, std::string, and
// enumerations (stored as their value in a std::int32_t).
#include "platform/LocalSettings.h"
#include "vt/lib/Event.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Vt::Lib
{

namespace Detail
{

template <typename T> using SettingStored = std::conditional_t<std::is_enum_v<T>, std::int32_t, T>;

template <typename T>
constexpr bool cIsSettingType =
    std::is_enum_v<T> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
    std::is_same_v<T, std::uint16_t> || std::is_same_v<T, bool> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string>;

template <typename T> SettingStored<T> ToStored(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<std::int32_t>(value);
    else
        return value;
}

[[noreturn]] void ThrowSettingError(std::string_view key);

} // namespace Detail

class AppSettings
{
public:
    using ChangedEvent = Event<std::string>;

    // Registration and writing. The program has exactly one (from AppSettings::Initialise);
    // tests may make their own over a container of theirs.
    class ISetter
    {
    public:
        ISetter(std::shared_ptr<Platform::LocalSettings> container, const ChangedEvent& changed)
            : m_container(std::move(container)), m_changed(&changed)
        {
        }

        // Keeps a stored value of exactly type T with min <= value <= max; else stores the
        // default (which is not checked against the range).
        template <typename T>
        void Initialise(std::string_view key, T defaultValue, std::type_identity_t<T> min,
                        std::type_identity_t<T> max)
        {
            static_assert(Detail::cIsSettingType<T>, "not a setting type");
            Register<T>(key, defaultValue,
                        [&](const T& v) {
                            return !(Detail::ToStored(v) < Detail::ToStored(min)) &&
                                   !(Detail::ToStored(max) < Detail::ToStored(v));
                        });
        }

        // Keeps a stored value of exactly type T that equals one of validValues; else stores the
        // default. For an enumeration, pass its named members.
        template <typename T>
        void Initialise(std::string_view key, T defaultValue,
                        const std::type_identity_t<std::vector<T>>& validValues)
        {
            static_assert(Detail::cIsSettingType<T>, "not a setting type");
            Register<T>(key, defaultValue,
                        [&](const T& v) {
                            return std::find(validValues.begin(), validValues.end(), v) != validValues.end();
                        });
        }

        // Keeps any stored value of exactly type T; else stores the default.
        template <typename T> void Initialise(std::string_view key, T defaultValue)
        {
            static_assert(Detail::cIsSettingType<T>, "not a setting type");
            static_assert(!std::is_enum_v<T>, "an enumeration setting names its members: use the list form");
            Register<T>(key, defaultValue, [](const T&) { return true; });
        }

        // The stored value; a key that is absent or holds another type is an error
        // (std::logic_error): register every key before reading it.
        template <typename T> T Get(std::string_view key) const
        {
            static_assert(Detail::cIsSettingType<T>, "not a setting type");
            using Stored = Detail::SettingStored<T>;
            const auto value = m_container->Get(key);
            if (!value || !std::holds_alternative<Stored>(*value))
                Detail::ThrowSettingError(key);
            return static_cast<T>(std::get<Stored>(*value));
        }

        // Stores value when it differs from the stored one and then raises OnChanged(key);
        // returns whether it did. The key must be registered (see Get).
        template <typename T> bool Set(std::string_view key, std::type_identity_t<T> value)
        {
            if (Get<T>(key) == value)
                return false;
            m_container->Set(key, Platform::SettingValue(Detail::ToStored(value)));
            m_changed->Raise(std::string(key));
            return true;
        }
        bool Set(std::string_view key, const char* value) { return Set<std::string>(key, value); }

    private:
        template <typename T, typename Valid>
        void Register(std::string_view key, const T& defaultValue, Valid valid)
        {
            using Stored = Detail::SettingStored<T>;
            if (const auto value = m_container->Get(key); value && std::holds_alternative<Stored>(*value))
            {
                if (valid(static_cast<T>(std::get<Stored>(*value))))
                    return;
            }
            if (m_container->Get(key))
                m_container->ReportDropped(key);
            m_container->Set(key, Platform::SettingValue(Detail::ToStored(defaultValue)));
        }

        std::shared_ptr<Platform::LocalSettings> m_container;
        const ChangedEvent* m_changed;
    };

    AppSettings() = delete;

    // Raised with the key after every real change, on the thread that set it.
    static ChangedEvent& OnChanged();

    // Hands out the setter; any later call is an error (std::logic_error).
    static ISetter& Initialise();

    template <typename T> static T Get(std::string_view key) { return Store().Get<T>(key); }

    // The container behind the store. Without this call the store opens the settings file at
    // its default place (logging through Logger) when first used. Only before first use.
    static void UseContainer(std::shared_ptr<Platform::LocalSettings> container);

    // Tests only: starts over with a fresh container and a setter that can be handed out again.
    static void ResetForTesting(std::shared_ptr<Platform::LocalSettings> container);

private:
    static ISetter& Store();
};

} // namespace Vt::Lib
