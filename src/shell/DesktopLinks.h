#pragma once

#include <string>

// The product's name as captions show it.
inline constexpr const char* ProductTitle = "VYR labs Tamblit";

// The maker's home page and the support address, settings of the build.
std::string HomePageAddress();
std::string SupportMailAddress();

// Opens the web page in the desktop's default browser. Reports nothing: a page that cannot be
// opened simply is not.
void OpenURL(const std::string& url);

// Opens the desktop's mail program on a new message to address with the subject. Reports nothing.
void SendMail(const std::string& address, const std::string& subject);

// The version the program shows in its titles: "1.1.1.2".
std::string GetProgramVersion();

// "VYR labs Tamblit v1.1.1.2": the window caption, the application title and the mail subject.
std::string ProductTitleWithVersion();
