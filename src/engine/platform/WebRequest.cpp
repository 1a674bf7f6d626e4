/*
 * Fetches one URL with libcurl on a thread that the constructor starts. That thread runs download,
 * which sets up the transfer and hands it to perform, while appendTo gathers the body as it
 * arrives. m_isDone is set after both strings are written, so whoever sees it true can read them
 * without a lock.
 */
#include "engine/platform/WebRequest.h"

#include "engine/core/Owned.h"

#include <curl/curl.h>

namespace Engine {

namespace {

constexpr long timeoutSeconds = 30;
constexpr std::size_t largestBody = 32 << 20;

std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were given makes curl fail the transfer, so a body of exactly 32
    // MiB passes and one byte more ends it.
    if (body.size() + count > largestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

// Through the multi interface, because only its wait can be interrupted at once.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // Declared after the handle, so it is unregistered, waiting for a callback in progress, before
    // the handle is cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    // There is no message when the loop was left before the transfer ended, as after a stop; that
    // counts as aborted.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

// Answers the error.
std::string download(const std::string& url, std::string& body, const std::stop_token& stop) {
    char detail[CURL_ERROR_SIZE] = "";
    const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 8L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, timeoutSeconds);
    set(CURLOPT_ERRORBUFFER, detail);
    set(CURLOPT_WRITEFUNCTION, appendTo);
    set(CURLOPT_WRITEDATA, &body);
    const CURLcode result = perform(transfer.get(), stop);
    if (result == CURLE_OK)
        return {};
    return *detail ? detail : curl_easy_strerror(result);
}

} // namespace

WebRequest::WebRequest(const std::string& url) {
    // Being a static local, it runs once even if several threads make requests.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_thread = std::jthread([this, url](const std::stop_token& stop) {
        m_error = download(url, m_body, stop);
        m_isDone = true;
    });
}

} // namespace Engine
