#pragma once
// The error a bad template raises: it names the template's file and the
// place in it (a JSON pointer such as "/children/2/components/0/type"), so
// the fault can be found at once.

#include <stdexcept>
#include <string>

namespace engine {

class TemplateError : public std::runtime_error {
 public:
  TemplateError(std::string file, std::string jsonPath, const std::string& message)
      : std::runtime_error(file + ": " + (jsonPath.empty() ? std::string("(whole file)") : jsonPath) + ": " + message),
        file_(std::move(file)),
        jsonPath_(std::move(jsonPath)) {}

  const std::string& File() const { return file_; }
  const std::string& JsonPath() const { return jsonPath_; }

 private:
  std::string file_;
  std::string jsonPath_;
};

}  // namespace engine
