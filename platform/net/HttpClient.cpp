// replaced by the HTTP client
