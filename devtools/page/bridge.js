// The page's side of the bridge. docs/web-application.md tells what each call does.

const backend = window.__JUCE__.backend;
const pending = new Map();

// An answer meant for the page before a reload must not be taken for one of ours.
let nextId = Date.now();

backend.addEventListener("__juce__complete", ({ promiseId, result }) => pending.get(promiseId)?.(result));

function send(name, params) {
  const resultId = nextId++;
  backend.emitEvent("__juce__invoke", { name, params, resultId });
  return resultId;
}

/** Calls a native function. Some calls are never answered, so each one has a time limit. */
export function call(name, params = [], seconds = 30) {
  return new Promise((resolve, reject) => {
    const id = send(name, params);

    const timer = setTimeout(() => {
      pending.delete(id);
      reject(new Error(`${name} was not answered`));
    }, seconds * 1000);

    pending.set(id, (result) => {
      clearTimeout(timer);
      pending.delete(id);
      resolve(result);
    });
  });
}

export const getPluginVersion = () => call("getPluginVersion");
export const getFilesOnDisk = () => call("getFilesOnDisk");
export const deleteFile = (fileId) => call("deleteFile", [fileId]);

/** This one is never answered, so there is nothing to wait for. */
export const openLink = (address) => void send("openLinkInBrowser", [address]);

/** Call this while the mouse button is still down. */
export const startDrag = (fileId) => backend.emitEvent("dragStart", { fileId });

let downloads = Promise.resolve();

/**
 * Gives the file's full path. A new download would cancel the running one, so they wait in line.
 * One that cannot start is never answered: choose a time limit that suits the size of the file.
 */
export function download(url, fileId, relativePath, seconds) {
  const result = downloads.then(async () => {
    const path = await call("downloadFile", [url, fileId, relativePath], seconds);
    if (path === "") throw new Error("the download failed");
    return path;
  });

  downloads = result.catch(() => {});
  return result;
}

let latestRead = 0;

/**
 * Gives an ArrayBuffer, or null if a later read has overtaken this one. The plug-in answers both an
 * overtaken read and a failed one with the empty array, so only the page can tell them apart.
 */
async function read(name, argument) {
  const thisRead = ++latestRead;
  const bytes = await call(name, [argument]);

  if (thisRead !== latestRead) return null;
  if (bytes.length === 0) throw new Error("the file cannot be read");
  return Int8Array.from(bytes).buffer;
}

export const readFile = (fileId) => read("getFileBinary", fileId);
export const readPath = (path) => read("getFileBinaryFromPath", path);
