/*
 * Decides whether a host is view-only and prepares the service's list for that check.
 * is_sensitive_host brings the host to plain form and tries the user's domains, the built-in ones,
 * the suffixes and the labels; one match is enough. The comparisons are by bytes, so clean_domains
 * has to give entries in lower case and ASCII.
 */
#include "browser/sensitive_sites.h"

#include "base/text.h"
#include "browser/addresses.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace qorn::browser {

namespace {

constexpr size_t max_domains = 2000;
constexpr size_t max_domain_bytes = 199;

constexpr auto built_in_domains = std::to_array<std::string_view>({// Banks
    "cbr.ru", "sberbank.ru", "sber.ru", "sberbank.com", "vtb.ru", "tbank.ru", "tinkoff.ru", "alfabank.ru",
    "gazprombank.ru", "raiffeisen.ru", "rshb.ru", "psbank.ru", "sovcombank.ru", "mkb.ru", "pochtabank.ru", "mtsbank.ru",
    // State services, tax and the city
    "gosuslugi.ru", "nalog.ru", "mos.ru", "rosreestr.ru", "roskazna.ru",
    // Payments and transfers
    "yoomoney.ru", "yookassa.ru", "nspk.ru", "cloudpayments.ru", "robokassa.ru", "paypal.com", "qiwi.com", "wise.com",
    "koronapay.com",
    // Cryptocurrency exchanges
    "binance.com", "bybit.com", "okx.com"});

// The leading dot keeps "mygov" from matching ".gov".
constexpr auto suffixes = std::to_array<std::string_view>({".gov", ".gov.ru", ".gov.uk", ".gov.ae", ".bank", ".mil"});

// Each is compared with a whole piece of the host, wherever it stands: "pay.example.com" matches,
// "payday.example.com" does not.
constexpr auto labels = std::to_array<std::string_view>(
    {"pay", "payment", "payments", "checkout", "3ds", "acs", "securepay", "secure-pay", "securepayments"});

bool is_within(std::string_view host, std::string_view domain)
{
    // For "example.com", "my.example.com" has a dot before the match and is within it, while
    // "myexample.com" has a 'y' there and is not. Equal sizes are tested first, so the index
    // cannot fall below zero.
    return host.ends_with(domain) && (host.size() == domain.size() || host[host.size() - domain.size() - 1] == '.');
}

bool is_ascii(std::string_view text)
{
    // Taken as unsigned, since a signed char of 0x80 or above is negative and would pass.
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

}

bool is_sensitive_host(std::span<std::string const> user_domains, std::string_view host)
{
    auto const name = plain_host(host);
    auto const covers = [&](std::string_view domain) { return is_within(name, domain); };
    auto const pieces = split(name, '.');
    return std::ranges::any_of(user_domains, covers) || std::ranges::any_of(built_in_domains, covers)
        || std::ranges::any_of(suffixes, [&](std::string_view suffix) { return name.ends_with(suffix); })
        || std::ranges::find_first_of(pieces, labels) != pieces.end();
}

std::vector<std::string> clean_domains(platform::UrlParser const& urls, std::span<std::string const> domains)
{
    std::vector<std::string> kept;
    for (auto const& entry : domains) {
        // Only kept entries count towards the limit, not skipped ones.
        if (kept.size() == max_domains)
            break;
        auto domain = ascii_lower(trim(entry));
        // Measured as the service wrote it: its ASCII form can be far shorter.
        if (domain.empty() || domain.size() > max_domain_bytes)
            continue;
        // A page's host is always in its ASCII form, so "банк.рф" as written would match nothing.
        if (!is_ascii(domain))
            domain = host_of(urls, fmt::format("https://{}", domain));
        // host_of gives an empty string for what does not parse, and such an entry is dropped.
        if (!domain.empty())
            kept.push_back(std::move(domain));
    }
    return kept;
}

}
