/*
 * Runs one web request as a routine on curl's non-blocking multi interface. Get and PostJson both
 * go through Request, which keeps a Transfer alive across its waits and gives curl one turn per
 * frame until nothing is running. Failures come back as text in the Response.
 */
#include "platform/io/web.h"

#include <curl/curl.h>

#include "platform/names.h"

namespace Web {
namespace {

// In bytes: 4,194,304. Receive ends a transfer that would pass it.
constexpr size_t kLargestBody = size_t{4} << 20;
constexpr long kMostRedirects = 5;

class Transfer {
 public:
  Transfer(const std::string& address, const std::optional<std::string>& json, float timeoutSeconds) {
    curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a request waits for its name lookup.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_.body);
    if (json) {
      headers_ = curl_slist_append(nullptr, "Content-Type: application/json");
      curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
      // Curl copies the body here and makes the request a POST. The header list is not copied, so
      // headers_ must outlive the transfer.
      curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, json->c_str());
    }
    curl_multi_add_handle(multi_, easy_);
  }
  ~Transfer() {
    // The easy handle leaves the multi handle before either is freed, as curl requires. After a
    // GET the list is null, which curl accepts.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
  }
  // Curl holds the address of response_.body, so a Transfer has to stay where it was made.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool Advance() {
    int running = 0;
    return curl_multi_perform(multi_, &running) == CURLM_OK && running > 0;
  }

  // To be called once, after Advance() has returned false, as it moves the response out. A status
  // such as 404 is no curl error: it leaves `error` empty and shows in `status` alone.
  Response Finish() {
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi_, &queued);
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    if (result != CURLE_OK) response_.error = curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    return std::move(response_);
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl stop with a write error, which Finish() puts
    // into words.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
  }

  CURLM* multi_ = curl_multi_init();
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  Response response_;
};

RoutineOf<Response> Request(std::string address, std::optional<std::string> json, float timeoutSeconds) {
  if (!IsWebAddress(address)) co_return Response{.error = "not an http or https address"};
  Transfer transfer(address, json, timeoutSeconds);
  do {
    co_await NextFrame();
  } while (transfer.Advance());
  co_return transfer.Finish();
}

}  // namespace

// Checks the scheme alone, in either letter case; the rest of the address is left to curl.
bool IsWebAddress(std::string_view address) {
  const std::string lower = LowerCase(address);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

RoutineOf<Response> Get(std::string address, float timeoutSeconds) {
  return Request(std::move(address), std::nullopt, timeoutSeconds);
}

RoutineOf<Response> PostJson(std::string address, std::string json, float timeoutSeconds) {
  return Request(std::move(address), std::move(json), timeoutSeconds);
}

}  // namespace Web
