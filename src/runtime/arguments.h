/*
 * Turns JSON into C++ values with a Reader that the target type selects; a value of the wrong kind
 * becomes an error text. The readers for optionals, lists and maps call the Reader of their
 * element type, so nested shapes are read by recursion and the first fault ends the whole read.
 * read_members applies the same readers to the members of an object, and a structure that uses it
 * in from_json can itself be an element or a member.
 */
#pragma once

#include "base/json.h"
#include "base/result.h"

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorn::runtime {

// Reads a T from JSON without converting anything: 1 is no boolean, 1.5 and -1 are no counts. A structure joins in with
// `static Result<T> from_json(Json const&)`, written with `read_members`.
template<typename T>
struct Reader {
    static Result<T> read(Json const& value) { return T::from_json(value); }
};

tl::unexpected<std::string> wrong_kind(Json const& value, std::string_view expected);

// The member of that name, or null.
Json const& member(Json const& object, std::string_view key);

template<>
struct Reader<Json> {
    static Result<Json> read(Json const& value) { return value; }
};

template<>
struct Reader<bool> {
    static Result<bool> read(Json const& value)
    {
        if (!value.is_boolean())
            return wrong_kind(value, "a boolean");
        return value.get<bool>();
    }
};

template<>
struct Reader<double> {
    static Result<double> read(Json const& value)
    {
        if (!value.is_number())
            return wrong_kind(value, "a number");
        return value.get<double>();
    }
};

// bool is an unsigned integral type too, but the full specialisation for it above is chosen first.
template<std::unsigned_integral T>
struct Reader<T> {
    static Result<T> read(Json const& value)
    {
        // The sign is tested before the conversion to uint64_t, which would turn -1 into a huge
        // number. The range test then refuses 256 for a uint8_t, where get would cut it to 0.
        if (!value.is_number_integer() || value < 0 || !std::in_range<T>(value.get<uint64_t>()))
            return wrong_kind(value, "a non-negative whole number");
        return value.get<T>();
    }
};

// A view stays valid until the command has answered.
template<typename T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Reader<T> {
    static Result<T> read(Json const& value)
    {
        if (!value.is_string())
            return wrong_kind(value, "a string");
        // get_ref does not copy, so a view points into the JSON value itself and lasts no longer
        // than that value.
        return T(value.get_ref<std::string const&>());
    }
};

template<typename T>
struct Reader<std::optional<T>> {
    static Result<std::optional<T>> read(Json const& value)
    {
        // A missing member is read as null, so leaving it out and writing null give the same empty
        // optional.
        if (value.is_null())
            return std::optional<T>();
        return Reader<T>::read(value).map([](T present) { return std::optional<T>(std::move(present)); });
    }
};

template<typename T>
struct Reader<std::vector<T>> {
    static Result<std::vector<T>> read(Json const& value)
    {
        if (!value.is_array())
            return wrong_kind(value, "a list");
        std::vector<T> items;
        for (auto const& element : value) {
            auto item = Reader<T>::read(element);
            if (!item)
                return failure(item.error());
            items.push_back(std::move(*item));
        }
        return items;
    }
};

template<typename T>
struct Reader<std::map<std::string, T>> {
    static Result<std::map<std::string, T>> read(Json const& value)
    {
        if (!value.is_object())
            return wrong_kind(value, "an object");
        std::map<std::string, T> entries;
        for (auto it = value.begin(); it != value.end(); ++it) {
            auto entry = Reader<T>::read(it.value());
            if (!entry)
                return failure(entry.error());
            entries.emplace(it.key(), std::move(*entry));
        }
        return entries;
    }
};

// read_members(value, "name", form.name, "fields", form.fields) fills each target, and stops at the first fault.
template<typename T, typename... Rest>
Result<void> read_members(Json const& object, std::string_view key, T& target, Rest&&... rest)
{
    // Without this, a lookup in a list would find nothing, and a structure of optional members
    // alone would be read from it as empty.
    if (!object.is_object())
        return wrong_kind(object, "an object");
    auto value = Reader<T>::read(member(object, key));
    // Each level puts its key in front, as in "fields: name: invalid type: null, expected a
    // string".
    if (!value)
        return failure(std::string(key) + ": " + value.error());
    // Targets filled before a later fault keep their new values.
    target = std::move(*value);
    if constexpr (sizeof...(rest) > 0)
        return read_members(object, std::forward<Rest>(rest)...);
    return {};
}

}
