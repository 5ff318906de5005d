#pragma once

#include <string>

// The maker's home page and the support address, settings of the build.
std::string HomePageAddress();
std::string SupportMailAddress();

// Opens the web page in the desktop's default browser. Reports nothing: a page that cannot be
// opened simply is not.
void OpenURL(const std::string& url);

// Opens the desktop's mail program on a new message to address with the subject. Reports nothing.
void SendMail(const std::string& address, const std::string& subject);
