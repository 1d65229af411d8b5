/*
 * Verifies a package against a minisign key and signature. Both files are unwrapped from Base64
 * into lines, and the second line of each is decoded again into a `Record`. The key must then
 * confirm two signatures: one over the data or its digest, and one over the first signature
 * together with the trusted comment.
 */
#include "main/update/signature.h"

#include "base/text.h"

#include <sodium.h>

#include <optional>
#include <string>
#include <vector>

namespace qorn {
namespace {

constexpr size_t algorithm_size = 2;
constexpr size_t key_id_size = 8;
// A key is always marked `Ed`. In a signature, `Ed` means that the data itself was signed, and
// `ED` that its digest was.
constexpr std::string_view signs_data = "Ed";
constexpr std::string_view signs_digest = "ED";
constexpr std::string_view trusted_prefix = "trusted comment: ";

// The second line of a key file or a signature file.
struct Record {
    std::string algorithm;
    std::string key_id;
    std::string value;
};

unsigned char const* bytes_of(std::string_view text)
{
    return reinterpret_cast<unsigned char const*>(text.data());
}

unsigned char* buffer_of(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

// Empty for a text that is not Base64.
std::string decode_base64(std::string_view text)
{
    // Base64 never decodes to more bytes than it has characters, so the text's own size is room
    // enough.
    std::string bytes(text.size(), '\0');
    size_t size = 0;
    // Spaces and line ends are skipped. With no end pointer given, the call fails unless it can
    // consume the whole text.
    auto const status = sodium_base642bin(buffer_of(bytes), bytes.size(), text.data(), text.size(), " \r\n", &size,
        nullptr, sodium_base64_VARIANT_ORIGINAL);
    bytes.resize(status == 0 ? size : 0);
    return bytes;
}

// Lines that the file lacks are empty.
std::vector<std::string> first_lines(std::string_view encoded_file, size_t count)
{
    auto const file = decode_base64(encoded_file);
    std::vector<std::string> lines;
    for (auto const line : split(file, '\n'))
        lines.emplace_back(line.substr(0, line.find('\r')));
    // Pads or cuts to exactly `count` lines, so that callers can index them without checking.
    lines.resize(count);
    return lines;
}

std::optional<Record> read_record(std::string_view line, size_t value_size)
{
    auto const bytes = decode_base64(line);
    // A public key's record has 2 + 8 + 32 = 42 bytes and a signature's 2 + 8 + 64 = 74. Text that
    // failed to decode is empty and is refused here as well.
    if (bytes.size() != algorithm_size + key_id_size + value_size)
        return std::nullopt;
    return Record{bytes.substr(0, algorithm_size), bytes.substr(algorithm_size, key_id_size),
        bytes.substr(algorithm_size + key_id_size)};
}

std::string digest_of(std::string_view data)
{
    // The digest must be the 64-byte, unkeyed BLAKE2b that minisign signs. Another length would
    // give a different hash, not a shortened one.
    std::string digest(crypto_generichash_BYTES_MAX, '\0');
    crypto_generichash(buffer_of(digest), digest.size(), bytes_of(data), data.size(), nullptr, 0);
    return digest;
}

bool is_signed(std::string_view message, std::string_view signature, Record const& key)
{
    // The size has to be tested first, because the library reads a fixed 64 bytes from the
    // pointer.
    return signature.size() == crypto_sign_BYTES
        && crypto_sign_verify_detached(bytes_of(signature), bytes_of(message), message.size(), bytes_of(key.value))
        == 0;
}

}

Result<void> verify_signature(std::string_view data, std::string_view signature, std::string_view public_key)
{
    // A repeated call returns 1, which is fine. Only a negative value is a failure.
    if (sodium_init() < 0)
        return failure("The signature library could not start");
    auto const key = read_record(first_lines(public_key, 2)[1], crypto_sign_PUBLICKEYBYTES);
    if (!key || key->algorithm != signs_data)
        return failure("The public key for the signature could not be decoded");

    // The lines are an unsigned comment, the signature's record, the trusted comment, and the
    // Base64 of the signature that covers that comment.
    auto const lines = first_lines(signature, 4);
    auto const record = read_record(lines[1], crypto_sign_BYTES);
    auto const& comment = lines[2];
    if (!record || (record->algorithm != signs_data && record->algorithm != signs_digest)
        || !comment.starts_with(trusted_prefix))
        return failure("The signature could not be decoded");
    // The key id is only a label and proves nothing. Comparing it gives a clearer error than the
    // failed verification that would follow.
    if (record->key_id != key->key_id)
        return failure("The signature was created with a different key than the one provided");

    bool const data_holds = record->algorithm == signs_digest ? is_signed(digest_of(data), record->value, *key)
                                                              : is_signed(data, record->value, *key);
    // The signed message is the raw signature followed by the comment without its prefix. This
    // binds the comment to this signature, so one taken from another release does not pass.
    bool const comment_holds =
        is_signed(record->value + comment.substr(trusted_prefix.size()), decode_base64(lines[3]), *key);
    if (!data_holds || !comment_holds)
        return failure("The signature verification failed");
    return {};
}

}
