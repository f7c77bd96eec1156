/*
 * Shares jobs among forked processes that hand their answers back through files, one per worker,
 * in a temporary folder. Parent and worker step through the indices in the same way, so the files
 * need no job numbers: with 5 jobs and 2 workers, worker 0 does 0, 2, 4 and worker 1 does 1, 3.
 * The parent reads a file only after its worker has ended.
 */
#include "levels/proof/workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <system_error>

#include "platform/files/folders.h"

namespace tavrin::levels {
namespace {

std::string Answer(const std::function<std::string(int)>& job, int index) {
  try {
    return job(index);
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

std::vector<std::string> RunInWorkers(int count, int workers,
                                      const std::function<std::function<std::string(int)>()>& begin) {
  const TemporaryFolder folder;
  std::vector<pid_t> processes;
  for (int worker = 0; worker < workers; ++worker) {
    const pid_t process = fork();
    if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    if (process > 0) {
      processes.push_back(process);
      continue;
    }
    try {
      std::ofstream answers(folder.Path() / std::to_string(worker));
      const auto job = begin();
      // Quoting keeps an answer with spaces or line breaks in one piece, and the flush saves it
      // should a later job kill the process.
      for (int index = worker; index < count; index += workers) answers << std::quoted(Answer(job, index)) << std::endl;
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
    }
    // The parent's objects are not this process's to destroy.
    _exit(0);
  }

  std::vector<std::string> answers(count, "its worker ended before it had an answer");
  for (int worker = 0; worker < workers; ++worker) {
    waitpid(processes[worker], nullptr, 0);
    std::ifstream file(folder.Path() / std::to_string(worker));
    std::string answer;
    // Reading stops at the first answer that is not there, so that job and the worker's later ones
    // keep the default text.
    for (int index = worker; index < count && file >> std::quoted(answer); index += workers) answers[index] = answer;
  }
  return answers;
}

}  // namespace tavrin::levels
