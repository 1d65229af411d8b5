#pragma once

#include <vector>

namespace qorn {

// The keys of a map, in its own order.
template<typename Map>
std::vector<typename Map::key_type> keys_of(Map const& map)
{
    std::vector<typename Map::key_type> keys;
    keys.reserve(map.size());
    for (auto const& entry : map)
        keys.push_back(entry.first);
    return keys;
}

}
