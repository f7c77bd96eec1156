#include "app/common/saved_settings.h"

namespace tavrin {

std::vector<std::unique_ptr<SaveFile>> AllSaveFiles() {
  SaveFiles files;
  // The values of the layers above `state`, as `files.progress->Add("id", setting)`.
  return files.Take();
}

}  // namespace tavrin
