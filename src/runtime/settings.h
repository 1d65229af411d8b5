#pragma once

#include "platform/url.h"

#include <string>

namespace qorn::runtime {

// What config/app.json says, as it was compiled in.
struct Settings {
    std::string name;
    std::string version;
    std::string identifier;
    std::string description;
    std::string package_name;
    std::string link_scheme;

    std::string service_domain;
    std::string service_app_host;
    uint16_t service_port = 0; // 0 but for the stand-in

    std::string update_endpoint; // with the host filled in
    std::string update_key;
};

// A development build takes the stand-in's port and update key from the environment.
Settings load_settings();

// Fills in "{{app_host}}" and "{{domain}}", each with the stand-in's port if there is one.
std::string with_service_hosts(Settings const&, std::string text);

// Https on one of the service's two hosts, on its own port, and without a user name or a password. Only such an
// address is ever sent the token.
bool is_service_url(Settings const&, platform::Url const&);

}
