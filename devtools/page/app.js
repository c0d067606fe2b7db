import * as plugin from "/bridge.js";

const sounds = [
  { id: "kick", name: "Deep kick", path: "Drums/Deep kick.wav" },
  { id: "snare", name: "Tight snare", path: "Drums/Tight snare.wav" },
  { id: "bell", name: "Glass bell", path: "Keys/Glass bell.wav" },
  { id: "chord", name: "Café chord", path: "Keys/Café chord.wav" },
];

const find = (selector, parent = document) => parent.querySelector(selector);
const say = (text) => (find("#status").textContent = text);

/** Runs an action of the user's, shows why it failed if it did, and brings the list up to date. */
async function perform(action) {
  try {
    await action();
  } catch (error) {
    say(`Sorry, ${error.message}.`);
  }

  await showLibrary();
}

async function showLibrary() {
  const onDisk = await plugin.getFilesOnDisk();

  for (const { id, row } of sounds) row.draggable = onDisk.includes(id);
}

let audio, source;

async function play(name, reading) {
  audio ??= new AudioContext(); // Browsers only allow this during the click itself.

  const bytes = await reading;
  if (bytes === null) return; // The user has asked for another sound since.

  const buffer = await audio.decodeAudioData(bytes);
  source?.stop();
  source = new AudioBufferSourceNode(audio, { buffer });
  source.connect(audio.destination);
  source.start();
  say(`Playing ${name}, ${buffer.duration.toFixed(1)} s`);
}

async function download(sound) {
  say(`Downloading ${sound.name}…`);
  const path = await plugin.download(`${location.origin}/sounds/${sound.id}.wav`, sound.id, sound.path, 15);
  find("#path").value = path;
  say(`Saved ${sound.name}. Drag its row into the host.`);
}

async function remove(sound) {
  await plugin.deleteFile(sound.id);

  // The answer does not say whether it worked.
  if ((await plugin.getFilesOnDisk()).includes(sound.id)) throw new Error("the file could not be deleted");
  say(`Deleted ${sound.name}.`);
}

for (const sound of sounds) {
  const row = (sound.row = find("template").content.firstElementChild.cloneNode(true));
  row.id = sound.id;
  find(".name", row).textContent = sound.name;
  find(".path", row).textContent = sound.path;
  find(".download", row).onclick = () => perform(() => download(sound));
  find(".play", row).onclick = () => perform(() => play(sound.name, plugin.readFile(sound.id)));
  find(".delete", row).onclick = () => perform(() => remove(sound));

  row.ondragstart = (event) => {
    event.preventDefault(); // The plug-in does the dragging, not the browser.
    plugin.startDrag(sound.id);
  };

  find("ul").append(row);
}

find("#play-path").onclick = () => perform(() => play("the file", plugin.readPath(find("#path").value)));

find("a").onclick = (event) => {
  event.preventDefault(); // The page itself may not go anywhere.
  plugin.openLink(event.currentTarget.href);
};

perform(async () => (find("#version").textContent = `Version ${await plugin.getPluginVersion()}`));
