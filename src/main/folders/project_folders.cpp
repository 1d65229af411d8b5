#include "main/folders/project_folders.h"

#include "main/paths.h"
#include "main/stored_json.h"

namespace qorn {

std::vector<std::string> load_project_folders(App const& app)
{
    return read_json_file_or_empty<std::vector<std::string>>(folders_file_path(app));
}

void allow_project_folders(App& app)
{
    for (auto const& folder : load_project_folders(app))
        app.runtime.file_scope().allow_folder(folder);
}

}
